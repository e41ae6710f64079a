#include "scenes/languages.h"

#include <cctype>
#include <map>
#include <memory>

#include "engine/i18n/language.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::scenes {
namespace {

// Each catalogue read once, kept for the run (the layout holds a pointer to the one in use).
const engine::i18n::Catalogue* catalogue(std::string_view code) {
  static std::map<std::string, std::unique_ptr<engine::i18n::Catalogue>, std::less<>> loaded;
  if (auto it = loaded.find(code); it != loaded.end()) return it->second.get();
  const std::string_view bytes = catalogue_bytes(code);
  if (bytes.empty()) return nullptr;
  std::string why;
  auto parsed = engine::i18n::Catalogue::parse(bytes, &why);
  if (!parsed) {
    engine::debug_log_error("Cannot read the " + std::string(code) + " catalogue: " + why);
    return nullptr;
  }
  auto& slot = loaded[std::string(code)];
  slot = std::make_unique<engine::i18n::Catalogue>(std::move(*parsed));
  return slot.get();
}

}  // namespace

const std::vector<Language>& languages() {
  static const std::vector<Language> all = {{"en", "English"}, {"hi", "हिन्दी"}, {"gu", "ગુજરાતી"}};
  return all;
}

bool known_language(std::string_view code) {
  for (const auto& l : languages())
    if (code == l.code) return true;
  return false;
}

std::string language_codes() {
  std::string out;
  for (const auto& l : languages()) out += (out.empty() ? "" : "|") + std::string(l.code);
  return out;
}

bool use_language(std::string_view code) {
  if (!known_language(code)) return false;
  if (code == "en") {
    engine::i18n::use(nullptr);
    return true;
  }
  const auto* c = catalogue(code);
  if (!c) return false;
  engine::i18n::use(c);
  return true;
}

std::string language_of_locale(const std::vector<std::string>& locales) {
  // The first variable set decides, as in the C library; LANGUAGE (and the browser's list)
  // may name several in order of preference, "fr:gu:en".
  for (const auto& value : locales) {
    if (value.empty()) continue;
    size_t at = 0;
    while (at <= value.size()) {
      size_t end = value.find(':', at);
      if (end == std::string::npos) end = value.size();
      // "hi_IN.UTF-8@x", "gu-IN": the language is what comes before the region.
      std::string one = value.substr(at, end - at);
      one = one.substr(0, one.find_first_of("_-.@"));
      for (auto& ch : one) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (one == "c" || one == "posix") return "en";
      if (known_language(one)) return one;
      at = end + 1;
    }
    return "en";
  }
  return "en";
}

std::vector<std::string> system_locales(const std::function<const char*(const char*)>& getenv) {
  std::vector<std::string> out;
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = getenv(name); v && *v) out.emplace_back(v);
  return out;
}

std::string start_language(const std::optional<std::string>& chosen,
                           const std::vector<std::string>& locales) {
  auto& prefs = engine::prefs();
  std::string code;
  if (chosen) {
    code = *chosen;
  } else if (prefs.has_key(state::kLanguage) &&
             known_language(prefs.get_string(state::kLanguage))) {
    code = prefs.get_string(state::kLanguage);
  } else {
    code = language_of_locale(locales);
    // The locale's choice is kept, so that a later change of the system's does not move it;
    // a run with no locale (the console) stores nothing.
    if (!locales.empty()) prefs.set_string(state::kLanguage, code);
  }
  if (!use_language(code)) code = "en", use_language(code);
  return code;
}

void choose_language(std::string_view code) {
  if (!use_language(code)) return;
  engine::prefs().set_string(state::kLanguage, std::string(code));
}

}  // namespace manja::scenes
