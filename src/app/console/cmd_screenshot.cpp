#include <string>

#include "app/console/commands.h"
#include "backends/sdl/offscreen.h"

namespace manja::app::console {

void cmd_screenshot(Session& s, const Line& line, Reply& reply) {
  need_args(line, 1, 1);
  const std::string& path = line.args[0].text;
  if (path.size() < 5 || path.substr(path.size() - 4) != ".png")
    throw ConsoleError("the file must end in .png: " + path);
  auto* r = sdl::active_offscreen();
  if (!r) throw ConsoleError("needs --render (drawing did not start)");
  // Drawn at the size the interface is laid out for (`size`).
  const auto& screen = s.host().engine().screen();
  if (r->frame().width() != screen.width || r->frame().height() != screen.height)
    r->resize(screen.width, screen.height);
  std::string why;
  if (!r->screenshot(s.host().engine().world(), path, &why)) throw ConsoleError(why);
  reply.data.push_back(path);
}

}  // namespace manja::app::console
