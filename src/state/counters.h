#pragma once
// Stored counters (coins, stars, levels, lifetime cuts) saturate at the ends of their 32-bit
// range instead of overflowing: a save edited or grown to the top stays playable.
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/prefs.h"

namespace manja::state {

inline int32_t saturating_add(int32_t a, int64_t b) {
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// A level number read from the save, as a reward uses it: at least 1 (0 or a negative
// level, possible only in an edited save, counts as the first).
inline int32_t level_in_range(int32_t stored) {
  return stored < 1 ? 1 : stored;
}

// Adds delta to the int stored under key.
inline void add_to_pref(engine::Prefs& prefs, std::string_view key, int64_t delta) {
  prefs.set_int(key, saturating_add(prefs.get_int(key), delta));
}

}  // namespace manja::state
