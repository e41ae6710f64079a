#include "util/format_relate.h"

#include <fmt/format.h>

#include <cstdlib>
#include <limits>

namespace manja::Utility::FormatRelate {

namespace {

struct Scale {
  int64_t below;  // first magnitude that no longer fits this row
  int64_t unit;
  int decimals;
  int min_int_digits;
  const char* letter;
};

constexpr Scale kScales[] = {
    {10'000, 1'000, 2, 1, "K"},
    {100'000, 1'000, 1, 2, "K"},
    {1'000'000, 1'000, 0, 1, "K"},
    {10'000'000, 1'000'000, 2, 1, "M"},
    {100'000'000, 1'000'000, 1, 2, "M"},
    {1'000'000'000, 1'000'000, 0, 1, "M"},
    {std::numeric_limits<int64_t>::max(), 1'000'000'000, 2, 1, "B"},
};

// A signed number of 1/10^decimals units as fixed-point text, sign kept in front.
std::string fixed(int64_t scaled, int decimals, int min_int_digits) {
  const char* sign = scaled < 0 ? "-" : "";
  const int64_t mag = std::llabs(scaled);
  if (decimals == 0) return fmt::format("{}{:0{}}", sign, mag, min_int_digits);
  const int64_t div = decimals == 2 ? 100 : 10;
  return fmt::format("{}{:0{}}.{:0{}}", sign, mag / div, min_int_digits, mag % div, decimals);
}

// Zero-filled to two digits with the sign in front ("-05"), as a clock field.
std::string two_digits(int v) {
  return fmt::format("{}{:02}", v < 0 ? "-" : "", std::abs(v));
}

}  // namespace

std::string ValueToString(int32_t value) {
  // 64-bit: the magnitude of INT32_MIN and value * 100 both overflow 32 bits.
  const int64_t v = value;
  const int64_t mag = std::llabs(v);
  if (mag < 1'000) return std::to_string(value);
  for (const Scale& s : kScales) {
    if (mag >= s.below) continue;
    const int64_t pow10 = s.decimals == 2 ? 100 : s.decimals == 1 ? 10 : 1;
    return fixed(v * pow10 / s.unit, s.decimals, s.min_int_digits) + "<color=yellow>" + s.letter +
           "</color>";
  }
  return std::to_string(value);  // unreachable: the last row takes every magnitude
}

// A span of exactly one unit counts as that unit: one hour reads "01:00:00", not "00:00".
std::string TimeSpanToString(TimeSpan span) {
  if (span.total_hours() >= 1)
    return two_digits(span.hours()) + ":" + two_digits(span.minutes()) + ":" +
           two_digits(span.seconds());
  if (span.total_minutes() >= 1)
    return two_digits(span.minutes()) + ":" + two_digits(span.seconds());
  return two_digits(span.seconds());
}

std::string TimeSpanToStringLetter(TimeSpan span) {
  if (span.total_days() >= 1)
    return fmt::format("{}d {}h {}m {}s", span.days(), span.hours(), span.minutes(),
                       span.seconds());
  if (span.total_hours() >= 1)
    return fmt::format("{}h {}m {}s", span.hours(), span.minutes(), span.seconds());
  if (span.total_minutes() >= 1) return fmt::format("{}m {}s", span.minutes(), span.seconds());
  return fmt::format("{}s", span.seconds());
}

}  // namespace manja::Utility::FormatRelate
