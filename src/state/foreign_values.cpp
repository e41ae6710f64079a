/*
 * Walks the saved keys and rescues values the game would otherwise read as absent. Where a key is
 * in the table but its value can't be read as the table's type, the value is copied under the
 * first free name derived from that key. The copies double as the memory between starts: finding
 * an equal one keeps the message from being repeated.
 */
#include "state/foreign_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "state/stored_values.h"

namespace manja::state {
namespace {

using platform::PrefType;
using platform::PrefValue;

// Numbers follow the engine's own conversions, so this agrees with what the game will read; a text
// entry takes only text, so a number there counts as foreign.
bool reads_as(const PrefValue& v, PrefType type) {
  switch (type) {
    case PrefType::Int:
      return engine::int_value(v).has_value();
    case PrefType::Float:
      return engine::float_value(v).has_value();
    case PrefType::String:
      return v.type == PrefType::String;
  }
  return false;
}

// The same stored value: NaN is NaN.
bool same(const PrefValue& a, const PrefValue& b) {
  if (a.type != b.type) return false;
  // NaN differs from itself under ==, so without this case a kept NaN would gain another copy at
  // each start.
  if (a.type == PrefType::Float) return a.f == b.f || (std::isnan(a.f) && std::isnan(b.f));
  return a == b;
}

std::string shown(const PrefValue& v) {
  switch (v.type) {
    case PrefType::Int:
      return fmt::format("the int {}", v.i);
    case PrefType::Float:
      return fmt::format("the float {}", v.f);
    case PrefType::String:
      return fmt::format("the text \"{}\"", v.s);
  }
  return {};
}

void write(engine::Prefs& prefs, const std::string& key, const PrefValue& v) {
  switch (v.type) {
    case PrefType::Int:
      return prefs.set_int(key, v.i);
    case PrefType::Float:
      return prefs.set_float(key, v.f);
    case PrefType::String:
      return prefs.set_string(key, v.s);
  }
}

}  // namespace

std::vector<std::string> keep_foreign_values_aside(engine::Prefs& prefs) {
  std::vector<std::string> said;
  // A snapshot: copies written in the loop are not visited, and at a later start they match no
  // table entry.
  std::vector<std::string> keys = prefs.keys();
  std::sort(keys.begin(), keys.end());  // the same lines in the same order every start
  for (const std::string& key : keys) {
    const StoredValue* entry = stored_value(key);
    if (!entry) continue;
    const PrefValue value = *prefs.raw(key);
    if (value.type == entry->type || reads_as(value, entry->type)) continue;
    // "kept-aside:KEY", then "kept-aside:KEY#2" ...: a copy that holds this value says it
    // was told at an earlier start.
    std::string copy;
    bool told = false;
    // Ends at an equal copy or a free name. If the key holds "abc" and the first copy holds "xyz",
    // n = 2 is free and takes "abc".
    for (int n = 1; !told; ++n) {
      copy = kKeptAsidePrefix + key + (n == 1 ? "" : "#" + std::to_string(n));
      auto held = prefs.raw(copy);
      if (!held) break;
      told = same(*held, value);
    }
    if (told) continue;
    write(prefs, copy, value);
    const char* article = entry->type == PrefType::Int ? "an" : "a";
    said.push_back(fmt::format(
        "PREFS: \"{}\" holds {}, which is not {} {}: kept aside as \"{}\"; the game reads "
        "it as if it were not there until it writes it again (to play on with that value, "
        "store it as {} {})",
        key, shown(value), article, type_name(entry->type), copy, article, type_name(entry->type)));
  }
  return said;
}

}  // namespace manja::state
