/*
 * Defines the autoplay subcommand: its options, their checks and the action that starts the bot.
 * Parsing writes the values into a shared AutoplayOptions, with validators judging each option
 * alone. The returned action then checks which options go together, returns 2 with a message on a
 * bad combination, and otherwise hands over to run_autoplay, whose status it returns.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <memory>

#include "app/autoplay.h"
#include "app/cli.h"
#include "app/window_size.h"
#include "engine/script.h"

namespace manja::app {

namespace {

// A number within lo..hi. The range check alone lets "nan" through (every comparison with it
// is false), so the text is parsed here.
CLI::Validator number_in(std::string what, float lo, float hi) {
  // Captures by copy because the validator outlives this call. An empty string means the text is
  // accepted; anything else is the error shown.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        float v = 0;
        // Written as a negated "within" test so that NaN, for which both comparisons are false, is
        // refused. Both bounds are allowed.
        if (!engine::OpTable::parse_float(text, v) || !(v >= lo && v <= hi))
          return fmt::format("{} must be a number from {} to {}, not {}", what, lo, hi, text);
        return {};
      },
      fmt::format("{}..{}", lo, hi));
}

}  // namespace

CommandSpec autoplay_command() {
  return {
      "autoplay", "Let a bot play levels headless and report each result.",
      [](CLI::App& sub) -> std::function<int()> {
        // Shared ownership, because parsing and the action both use these after this setup
        // function has returned.
        auto opts = std::make_shared<AutoplayOptions>();
        auto save_dir = std::make_shared<std::string>();
        sub.add_option("--levels", opts->levels, "Levels to play")->check(CLI::Range(1, 100000));
        sub.add_option("--seed", opts->seed, "Seed for a repeatable run");
        auto* dir_opt = sub.add_option("--save-dir", *save_dir, "Folder of the save files");
        sub.add_option("--skill", opts->skill, "How fast the bot taps, 0..1")
            ->check(number_in("skill", 0, 1));
        // The transformer swaps the name for its enum value before it is stored, so the action can
        // compare opts->style directly. Case is ignored: "Novice" works too.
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
        auto* react_opt =
            sub.add_option("--react", opts->pace.react,
                           "Novice: seconds before it acts on what it sees (default 0.25)")
                ->check(number_in("react", 0, NovicePace::kMaxReact));
        auto* rate_opt =
            sub.add_option("--tap-rate", opts->pace.taps_per_second,
                           "Novice: taps a second in a fight (default 6)")
                ->check(number_in("tap-rate", NovicePace::kMinTapRate, NovicePace::kMaxTapRate));
        auto size = std::make_shared<std::string>();
        auto* size_opt = sub.add_option("--size", *size, "Window the game is laid out for, WxH");
        auto* style_opt = sub.get_option("--style");
        return [=] {
          // Only more than one run conflicts with a save folder; --runs 1 plays on the saved game
          // like a call without --runs.
          if (dir_opt->count() && runs_opt->count() && opts->runs > 1) {
            std::cerr << "manja: autoplay: --runs plays unsaved games; it takes no --save-dir\n";
            return 2;
          }
          // Tests whether the options were given, not their values, so even --react 0.25, the
          // default, is refused without the novice.
          if ((react_opt->count() || rate_opt->count()) &&
              !(style_opt->count() && opts->style == AutoplayStyle::Novice)) {
            std::cerr << "manja: autoplay: --react and --tap-rate pace the novice; add --style "
                         "novice\n";
            return 2;
          }
          // parse_size fills in width and height; without --size it is not called and the defaults
          // of 1280 by 720 stand.
          if (size_opt->count() && !parse_size(*size, opts->width, opts->height)) {
            std::cerr << bad_size_message("manja: autoplay", *size) << "\n";
            return 2;
          }
          // Copied only when given, so that save_dir otherwise stays unset rather than holding an
          // empty path.
          if (dir_opt->count()) opts->save_dir = *save_dir;
          return run_autoplay(*opts, std::cout, std::cerr);
        };
      }};
}

}  // namespace manja::app
