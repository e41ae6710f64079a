/*
 * Describes the `console` subcommand and turns its command line into ConsoleOptions. The outer
 * lambda registers the options with CLI11 and returns the action to run once parsing is done.
 * Parsed values land in shared storage that the action also holds; it copies over the optional
 * ones that were given and calls run_console on the standard streams.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/cli.h"
#include "app/console/runner.h"
#include "app/lang_option.h"
#include "app/window_size.h"

namespace manja::app {

CommandSpec console_command() {
  return {"console", "Run the game headless, driven by console commands (script or stdin).",
          [](CLI::App& sub) -> std::function<int()> {
            auto opts = std::make_shared<console::ConsoleOptions>();
            // The optional fields are parsed into plain values first, and count() later tells
            // given from absent: --seed 0 sets a seed of 0, while no --seed leaves the field
            // empty.
            auto seed = std::make_shared<uint64_t>(0);
            auto save_dir = std::make_shared<std::string>();
            auto script = std::make_shared<std::string>();
            auto* seed_opt = sub.add_option("--seed", *seed, "Seed for a repeatable run");
            auto* dir_opt = sub.add_option("--save-dir", *save_dir, "Folder of the save files");
            // ExistingFile turns a missing script into a parse error, before the action runs.
            auto* script_opt = sub.add_option("--script", *script, "Read commands from FILE")
                                   ->check(CLI::ExistingFile);
            sub.add_flag("--strict", opts->strict, "End with status 1 at the first error");
            sub.add_flag("--render", opts->render, "Draw frames offscreen (for screenshot)");
            sub.add_flag("--ads-test-panel", opts->ads_test_panel,
                         "Developer: the ads test panel over every scene");
            auto lang = std::make_shared<std::string>();
            auto* lang_opt = add_lang_option(sub, *lang);
            auto size = std::make_shared<std::string>();
            auto* size_opt =
                sub.add_option("--size", *size, "Window size for layout and drawing, WxH");
            // Captured by copy: the shared pointers keep alive the variables CLI11 writes to by
            // reference after the outer lambda has returned. The option pointers belong to sub,
            // which must outlive this action.
            return [=] {
              // Without --size the defaults in ConsoleOptions stand; a size that does not parse
              // ends with status 2 before the game is opened.
              if (size_opt->count() && !parse_size(*size, opts->width, opts->height)) {
                std::cerr << bad_size_message("manja console", *size) << "\n";
                return 2;
              }
              if (seed_opt->count()) opts->seed = *seed;
              if (lang_opt->count()) opts->language = *lang;
              if (dir_opt->count()) opts->save_dir = *save_dir;
              if (script_opt->count()) opts->script = *script;
              return console::run_console(*opts, std::cin, std::cout, std::cerr);
            };
          }};
}

}  // namespace manja::app
