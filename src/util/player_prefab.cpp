/*
 * Keeps flags as text in the preference store, with reading more lenient than writing: case and
 * surrounding whitespace are ignored, so " TRUE\n" reads as true.
 */
#include "util/player_prefab.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/prefs.h"

namespace manja::Utility::PlayerPrefab {

namespace {

const char* flag_text(bool on) {
  return on ? "True" : "False";
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // Blank text becomes an empty view, which matches neither word, so GetBool throws for it.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool GetBool(std::string_view tag, bool def) {
  // The default passes through the same parsing as a stored value. text is a view into stored, so
  // stored must outlive it.
  const std::string stored = engine::prefs().get_string(tag, flag_text(def));
  const std::string_view text = trim(stored);
  if (equals_ignore_case(text, "true")) return true;
  if (equals_ignore_case(text, "false")) return false;
  throw std::invalid_argument("preference \"" + std::string(tag) + "\" holds \"" + stored +
                              "\", not True or False");
}

// Here def is the value to store, not a fallback.
void SetBool(std::string_view tag, bool def) {
  engine::prefs().set_string(tag, flag_text(def));
}

}  // namespace manja::Utility::PlayerPrefab
