/*
 * Declares the options of the autoplay command and turns them into a call of run_autoplay. Setup
 * runs before parsing, so it only binds options to storage; the function it returns reads that
 * storage once CLI11 has filled it. Bad single values are stopped during parsing, while the clash
 * between two options is checked when the command runs.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <memory>

#include "app/autoplay.h"
#include "app/cli.h"
#include "engine/script.h"

namespace manja::app {

CommandSpec autoplay_command() {
  return {
      "autoplay", "Let a bot play levels headless and report each result.",
      [](CLI::App& sub) -> std::function<int()> {
        // Shared ownership keeps the bound storage alive after setup returns; the runner's
        // by-value capture holds the same objects.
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
                  // The range is tested inside a negation, so NaN fails it and is refused, as 1.5
                  // is.
                  if (!engine::OpTable::parse_float(text, v) || !(v >= 0 && v <= 1))
                    return "skill must be a number from 0 to 1, not " + text;
                  // An empty string tells CLI11 that the value is accepted.
                  return {};
                },
                "0..1"));
        sub.add_option("--style", opts->style,
                       "expert: reads the game and aims exactly; novice: plays from the "
                       "screen alone")
            ->transform(CLI::CheckedTransformer(
                std::map<std::string, AutoplayStyle>{{"expert", AutoplayStyle::Expert},
                                                     {"novice", AutoplayStyle::Novice}},
                CLI::ignore_case));
        sub.add_option("--runs", opts->runs,
                       "Runs from a fresh unsaved game each (seeds seed, seed+1, ...), one "
                       "summary of all")
            ->check(CLI::Range(1, 10000));
        auto* runs_opt = sub.get_option("--runs");
        return [=] {
          // Only more than one run conflicts with a folder: --runs 1 with --save-dir passes.
          if (dir_opt->count() && runs_opt->count() && opts->runs > 1) {
            std::cerr << "manja: autoplay: --runs plays unsaved games; it takes no --save-dir\n";
            return 2;
          }
          if (dir_opt->count()) opts->save_dir = *save_dir;
          return run_autoplay(*opts, std::cout, std::cerr);
        };
      }};
}

}  // namespace manja::app
