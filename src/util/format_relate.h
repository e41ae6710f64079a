#pragma once
// Coin amounts as short labels with a yellow unit letter, and time spans as clock or
// letter text. The decimal separator is always ".".
#include <cstdint>
#include <string>

#include "util/time_span.h"

namespace manja::Utility::FormatRelate {

// 999 -> "999", 1999 -> "1.99<color=yellow>K</color>"; surplus digits are cut, never rounded.
std::string ValueToString(int32_t value);
// "HH:MM:SS", "MM:SS" or "SS"; whole days are not shown.
std::string TimeSpanToString(TimeSpan span);
// "1d 2h 3m 4s", "2h 3m 4s", "3m 4s" or "4s".
std::string TimeSpanToStringLetter(TimeSpan span);

}  // namespace manja::Utility::FormatRelate
