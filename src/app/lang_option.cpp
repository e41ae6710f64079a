/*
 * Adds `--lang` to a subcommand, with a check that refuses unknown codes while the arguments are
 * parsed.
 */
#include "app/lang_option.h"

#include <CLI/CLI.hpp>

#include "scenes/languages.h"

namespace manja::app {

CLI::Option* add_lang_option(CLI::App& sub, std::string& code) {
  const std::string codes = scenes::language_codes();
  return sub.add_option("--lang", code, "Language of the interface: " + codes)
      ->check(CLI::Validator(
          [codes](std::string& value) -> std::string {
            // To CLI11 an empty string means valid; any other is the error text.
            if (scenes::known_language(value)) return {};
            return "unknown language '" + value + "' (one of " + codes + ")";
          },
          codes, "LANG"));
}

}  // namespace manja::app
