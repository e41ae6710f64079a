#pragma once
// Arithmetic on stored values saturates at the ends of the 32-bit range instead of
// overflowing: a save edited or grown to the top stays playable. Every sum or difference the
// game makes on a stored value goes through here.
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/prefs.h"
#include "state/pref_keys.h"
#include "state/stored_values.h"

namespace manja::state {

inline int32_t saturating_add(int32_t a, int64_t b) {
  // b is clamped first: a + b must not overflow 64 bits either.
  constexpr int64_t kSpan = int64_t{1} << 33;
  b = b > kSpan ? kSpan : b < -kSpan ? -kSpan : b;
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// A level number read from the save, as a reward uses it: in the level's range (0 or a
// negative level, possible only in an edited save, counts as the first).
inline int32_t level_in_range(int32_t stored) {
  return in_range(kMLevelNo, stored);
}

// Adds delta to the int stored under key.
inline void add_to_pref(engine::Prefs& prefs, std::string_view key, int64_t delta) {
  prefs.set_int(key, saturating_add(prefs.get_int(key), delta));
}

}  // namespace manja::state
