#pragma once
// The one table of what the game stores: each key's type, the value it starts from and the
// values the game means by it. The first-run set-ups write their starting values from it, the
// counters read their ranges from it, the start-up check knows each key's type from it, and
// the console's `setpref` refuses a value of another type by it. The key strings themselves
// stay in pref_keys.h: they are the save format.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pref_backend.h"

namespace manja::state {

// Who writes a key's starting value into a fresh save.
enum class SetUpBy { Nobody, FirstRun, DailyBonus };

struct StoredValue {
  // The key, or a family of keys such as "M_KITE_#_BUY", whose '#' stands for 1, 2, 3 ...
  const char* key;
  platform::PrefType type;
  // The starting value (ints and floats; texts start empty) and who writes it. A key nobody
  // sets up reads as 0, 0.0 or "" until the game writes it. In a family only the first
  // member (n = 1) is set up; the others start at 0.
  double start = 0;
  SetUpBy set_up_by = SetUpBy::Nobody;
  // The values the game means (ints): a reader that needs one in range takes the nearest.
  int32_t min = std::numeric_limits<int32_t>::min();
  int32_t max = std::numeric_limits<int32_t>::max();
};

std::span<const StoredValue> stored_values();

// The entry for `key` (a family's entry for any of its members), or null for a key the game
// does not store.
const StoredValue* stored_value(std::string_view key);

// `v` brought into the key's range (an int key; other keys return `v`).
int32_t in_range(std::string_view key, int32_t v);

}  // namespace manja::state
