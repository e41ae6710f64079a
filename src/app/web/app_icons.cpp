// Writes the installed app's icons, drawn by the game's own icon code, as PNGs into a folder
// (run by the browser build under Node): icon-192.png, icon-512.png, icon-maskable-512.png.
// Usage: app_icons DIR. Exits 1 with the reason when a file cannot be written.
#include <cstdio>
#include <string>

#include "assets/procedural.h"
#include "backends/sdl/png_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_icons DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  struct Icon {
    const char* name;
    int size;
    bool maskable;
  };
  for (const Icon icon : {Icon{"icon-192.png", 192, false}, Icon{"icon-512.png", 512, false},
                          Icon{"icon-maskable-512.png", 512, true}}) {
    const auto picture = manja::assets::app_icon(icon.size, icon.maskable);
    std::string why;
    if (!manja::sdl::write_png(dir + "/" + icon.name, picture->width, picture->height,
                               picture->rgba, &why)) {
      std::fprintf(stderr, "app_icons: %s: %s\n", icon.name, why.c_str());
      return 1;
    }
  }
  return 0;
}
