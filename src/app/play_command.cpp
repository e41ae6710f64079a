/*
 * Declares the options of `play` and returns the action that runs once they are parsed. The action
 * copies the given values into PlayOptions, asking the option handles which ones were given so
 * that the others keep their defaults. It then calls the linked front end, or hands the process
 * over when there is none.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli.h"
#include "app/front_end.h"
#include "app/lang_option.h"
#include "app/window_size.h"

namespace manja::app {
CommandSpec play_command() {
  return {
      "play", "Play in a window (or, with no display, run the screenshot demo).",
      [](CLI::App& sub) -> std::function<int()> {
        struct Opts {
          bool fullscreen = false, windowed = false;
          std::string size, save_dir, shot_dir, lang;
          uint64_t seed = 0;
          int frames = 0;
          bool ads_test_panel = false;
        };
        // Parsing writes through references into this block after the function has returned; the
        // action's copy of the pointer keeps it alive.
        auto o = std::make_shared<Opts>();
        auto* full = sub.add_flag("--fullscreen", o->fullscreen, "Start full screen");
        sub.add_flag("--windowed", o->windowed, "Start in a window (the default)")->excludes(full);
        auto* size = sub.add_option("--size", o->size, "Window or screenshot size, WxH");
        auto* dir = sub.add_option("--save-dir", o->save_dir, "Folder of the save files");
        auto* lang = add_lang_option(sub, o->lang);
        auto* seed = sub.add_option("--seed", o->seed, "Seed for a repeatable run");
        auto* shots = sub.add_option("--screenshot-dir", o->shot_dir,
                                     "Draw offscreen and write screenshots here");
        auto* frames = sub.add_option("--frames", o->frames, "Frames to run with --screenshot-dir")
                           ->check(CLI::Range(1, 1000000));
        frames->needs(shots);
        sub.add_flag("--ads-test-panel", o->ads_test_panel,
                     "Developer: the ads test panel over every scene");
        return [=]() -> int {
          PlayOptions play;
          if (size->count() && !parse_size(o->size, play.width, play.height)) {
            std::cerr << bad_size_message("manja play", o->size) << "\n";
            return 2;
          }
          const FrontEnd* front = linked_front_end();
          // A malformed size has already failed with status 2; the other options are not copied,
          // since the new program gets the same arguments.
          if (!front) return exec_front_end(std::cerr);
          play.fullscreen = o->fullscreen;
          if (dir->count()) play.save_dir = o->save_dir;
          // The count decides, not the value: `--seed 0` is a seed of 0, while no `--seed` leaves
          // it unset.
          if (seed->count()) play.seed = o->seed;
          if (lang->count()) play.language = o->lang;
          play.ads_test_panel = o->ads_test_panel;
          if (shots->count()) {
            if (o->shot_dir.empty()) {
              std::cerr << "manja play: --screenshot-dir needs a folder: --screenshot-dir DIR\n";
              return 2;
            }
            play.shot_dir = o->shot_dir;
            // Without `--frames`, `o->frames` is 0 and would overwrite the default of 300.
            if (frames->count()) play.frames = o->frames;
          }
          return front->play(play, std::cout, std::cerr);
        };
      }};
}

}  // namespace manja::app
