#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/autoplay.h"
#include "app/cli.h"
#include "engine/script.h"

namespace manja::app {

CommandSpec autoplay_command() {
  return {
      "autoplay", "Let a bot play levels headless and report each result.",
      [](CLI::App& sub) -> std::function<int()> {
        auto opts = std::make_shared<AutoplayOptions>();
        auto save_dir = std::make_shared<std::string>();
        sub.add_option("--levels", opts->levels, "Levels to play")->check(CLI::Range(1, 100000));
        sub.add_option("--seed", opts->seed, "Seed for a repeatable run");
        auto* dir_opt = sub.add_option("--save-dir", *save_dir, "Folder of the save files");
        // The range check alone lets "nan" through (every comparison with it is false).
        sub.add_option("--skill", opts->skill, "How fast the bot taps, 0..1")
            ->check(CLI::Validator(
                [](std::string& text) -> std::string {
                  float v = 0;
                  if (!engine::OpTable::parse_float(text, v) || !(v >= 0 && v <= 1))
                    return "skill must be a number from 0 to 1, not " + text;
                  return {};
                },
                "0..1"));
        return [=] {
          if (dir_opt->count()) opts->save_dir = *save_dir;
          return run_autoplay(*opts, std::cout, std::cerr);
        };
      }};
}

}  // namespace manja::app
