#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <random>

#include "app/cli.h"
#include "app/play_demo.h"
#include "app/play_window.h"
#include "app/window_size.h"
#include "backends/sdl/window.h"

namespace manja::app {
CommandSpec play_command() {
  return {
      "play", "Play in a window (or, with no display, run the screenshot demo).",
      [](CLI::App& sub) -> std::function<int()> {
        struct Opts {
          bool fullscreen = false, windowed = false;
          std::string size, save_dir, shot_dir;
          uint64_t seed = 0;
          int frames = 0;
          bool ads_test_panel = false;
        };
        auto o = std::make_shared<Opts>();
        auto* full = sub.add_flag("--fullscreen", o->fullscreen, "Start full screen");
        sub.add_flag("--windowed", o->windowed, "Start in a window (the default)")->excludes(full);
        auto* size = sub.add_option("--size", o->size, "Window or screenshot size, WxH");
        auto* dir = sub.add_option("--save-dir", o->save_dir, "Folder of the save files");
        auto* seed = sub.add_option("--seed", o->seed, "Seed for a repeatable run");
        auto* shots = sub.add_option("--screenshot-dir", o->shot_dir,
                                     "Draw offscreen and write screenshots here");
        auto* frames = sub.add_option("--frames", o->frames, "Frames to run with --screenshot-dir")
                           ->check(CLI::Range(1, 1000000));
        frames->needs(shots);
        sub.add_flag("--ads-test-panel", o->ads_test_panel,
                     "Developer: the ads test panel over every scene");
        return [=]() -> int {
          int w = 1280, h = 720;
          if (size->count() && !parse_size(o->size, w, h)) {
            std::cerr << "manja play: bad --size '" << o->size
                      << "': expected WxH, each side 16..8192 (1280x720)\n";
            return 2;
          }
          OffscreenPlayOptions off;
          off.width = w, off.height = h;
          if (dir->count()) off.save_dir = o->save_dir;
          if (seed->count()) off.seed = o->seed;
          off.ads_test_panel = o->ads_test_panel;
          if (shots->count()) {
            off.shot_dir = o->shot_dir;
            off.frames = frames->count() ? o->frames : 300;
            return run_screenshot_frames(off, std::cout, std::cerr);
          }
          if (!sdl::display_available()) {
            std::cout << "manja play: no display here; running the headless demo, "
                         "screenshots go to ./manja-shots/\n";
            return run_headless_demo(off, std::cout, std::cerr);
          }
          WindowPlayOptions win;
          win.fullscreen = o->fullscreen;
          win.width = w, win.height = h;
          win.save_dir = off.save_dir;
          win.ads_test_panel = o->ads_test_panel;
          win.seed = seed->count() ? o->seed : std::random_device{}();
          return run_window(win, std::cout, std::cerr);
        };
      }};
}

}  // namespace manja::app
