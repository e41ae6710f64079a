#pragma once
// The languages the interface speaks and the choice among them: a code given on the command
// line, else the one stored under our own preference key, else the system's locale at first
// start (stored then). Choosing one puts its catalogue in use at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace manja::scenes {

struct Language {
  const char* code;  // "en", "hi", "gu"
  const char* name;  // in its own script: a player looks for the language they read
};
const std::vector<Language>& languages();
bool known_language(std::string_view code);
// "en|hi|gu", for usage and error lines.
std::string language_codes();

// The compiled catalogue (.mo bytes) linked into the game for a code; empty for English.
std::string_view catalogue_bytes(std::string_view code);

// Puts the language in use (an unknown code changes nothing and answers false).
bool use_language(std::string_view code);

// The language of the locale variables as LANGUAGE/LC_ALL/LC_MESSAGES/LANG give them: the
// first one set decides ("hi_IN.UTF-8" -> "hi", "fr:gu" -> "gu"), else "en". The browser
// passes navigator.languages joined by ':' ("gu-IN:en").
std::string language_of_locale(const std::vector<std::string>& locales);
// The system's locale variables, in the order the C library looks at them.
std::vector<std::string> system_locales(const std::function<const char*(const char*)>& getenv);

// At start: `chosen` (the command line) if given, else the stored choice, else the locale's
// (then stored). Puts it in use and answers its code.
std::string start_language(const std::optional<std::string>& chosen,
                           const std::vector<std::string>& locales);
// A player's choice in the settings: in use at once, and stored.
void choose_language(std::string_view code);

}  // namespace manja::scenes
