#pragma once
// The daily bonus's day cycle: one claim per weekday name, days 1..7 then back to 1.
#include <string_view>

namespace manja::home {

// Only the weekday names are compared, so the same weekday a week later is not due.
inline bool bonus_due(int day_counter, std::string_view today, std::string_view accepted_day) {
  return day_counter >= 1 && today != accepted_day;
}

inline int next_bonus_day(int day) {
  return day < 7 ? day + 1 : 1;
}

}  // namespace manja::home
