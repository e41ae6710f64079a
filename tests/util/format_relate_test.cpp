/*
 * Table-driven checks of how FormatRelate turns numbers and time spans into display text. A row
 * pairs one input with the exact string expected, and a loop compares them, streaming the input so
 * that a failing row can be told apart. Span rows go through two formatters, a clock and a
 * lettered form, so both are held to the same splitting of the span into units.
 */
#include "util/format_relate.h"

#include <gtest/gtest.h>

#include <climits>

namespace manja::Utility {
namespace {

struct ValueCase {
  int32_t value;
  const char* text;
};

TEST(ValueToString, CutsSurplusDigitsAndKeepsTheSign) {
  const ValueCase cases[] = {
      {0, "0"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1.00<color=yellow>K</color>"},
      {1999, "1.99<color=yellow>K</color>"},
      {2500, "2.50<color=yellow>K</color>"},
      {9999, "9.99<color=yellow>K</color>"},
      {-1500, "-1.50<color=yellow>K</color>"},
      {10000, "10.0<color=yellow>K</color>"},
      {99999, "99.9<color=yellow>K</color>"},
      {100000, "100<color=yellow>K</color>"},
      {999999, "999<color=yellow>K</color>"},
      {1000000, "1.00<color=yellow>M</color>"},
      {1234567, "1.23<color=yellow>M</color>"},
      {12345678, "12.3<color=yellow>M</color>"},
      {123456789, "123<color=yellow>M</color>"},
      {-123456789, "-123<color=yellow>M</color>"},
      {1000000000, "1.00<color=yellow>B</color>"},
      {1500000000, "1.50<color=yellow>B</color>"},
      {INT32_MAX, "2.14<color=yellow>B</color>"},
      {INT32_MIN, "-2.14<color=yellow>B</color>"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRelate::ValueToString(c.value), c.text) << c.value;
}

struct SpanCase {
  TimeSpan span;
  const char* clock;
  const char* letters;
};

// The largest nonzero unit decides where the text starts, and the units below it stay even at
// zero, as in "1d 2h 0m 5s". The clock has no day field, so one whole day reads 00:00:00 while the
// letters still show 1d.
TEST(TimeSpanFormat, ClockAndLetterCascades) {
  const SpanCase cases[] = {
      {TimeSpan::from_parts(0, 2, 5, 7), "02:05:07", "2h 5m 7s"},
      {TimeSpan::from_parts(1, 2, 0, 5), "02:00:05", "1d 2h 0m 5s"},
      {TimeSpan::from_parts(1, 2, 3, 4), "02:03:04", "1d 2h 3m 4s"},
      {TimeSpan::from_seconds(125), "02:05", "2m 5s"},
      {TimeSpan::from_seconds(61), "01:01", "1m 1s"},
      {TimeSpan::from_seconds(59), "59", "59s"},
      {TimeSpan::from_seconds(42), "42", "42s"},
      {TimeSpan{}, "00", "0s"},
      // Exactly one unit still shows that unit instead of collapsing to zeros.
      {TimeSpan::from_seconds(60), "01:00", "1m 0s"},
      {TimeSpan::from_parts(0, 1, 0, 0), "01:00:00", "1h 0m 0s"},
      {TimeSpan::from_parts(1, 0, 0, 0), "00:00:00", "1d 0h 0m 0s"},
      // Sub-second ticks are cut, not rounded.
      {TimeSpan{TimeSpan::kTicksPerSecond * 60 - 1}, "59", "59s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRelate::TimeSpanToString(c.span), c.clock) << c.span.ticks;
    EXPECT_EQ(FormatRelate::TimeSpanToStringLetter(c.span), c.letters) << c.span.ticks;
  }
}

// The sign comes once, before the padded field, so minus five seconds reads -05.
TEST(TimeSpanFormat, NegativeSpanKeepsSignInFront) {
  EXPECT_EQ(FormatRelate::TimeSpanToString(TimeSpan::from_seconds(-5)), "-05");
  EXPECT_EQ(FormatRelate::TimeSpanToStringLetter(TimeSpan::from_seconds(-5)), "-5s");
}

}  // namespace
}  // namespace manja::Utility
