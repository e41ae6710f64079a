/*
 * Checks the calendar arithmetic behind LocalTime, which holds a moment both as fields and as a
 * count of seconds. Text is parsed into both forms, the weekday and short date are derived from
 * the result, and the seconds are turned back into fields, so the two forms can't drift apart
 * unnoticed. Parsing is all or nothing: bad text gives false and leaves the caller's value as it
 * was.
 */
#include <gtest/gtest.h>

#include "platform/services.h"

namespace manja::platform {
namespace {

TEST(DateServicesTest, WeekdayAndShortDate) {
  struct Case {
    const char* text;
    const char* weekday;
    const char* short_date;
  };
  // The second case lies one second before the epoch: a day number rounded towards zero would make
  // it Thursday 1/1/1970. The short date drops leading zeros, so 03-01 becomes 3/1.
  const Case cases[] = {
      {"1970-01-01T00:00:00", "Thursday", "1/1/1970"},
      {"1969-12-31T23:59:59", "Wednesday", "12/31/1969"},
      {"2024-02-29T12:00:00", "Thursday", "2/29/2024"},
      {"2026-12-23T08:30:00", "Wednesday", "12/23/2026"},
      {"2000-03-01T00:00:00", "Wednesday", "3/1/2000"},
      {"2027-01-03T23:59:59", "Sunday", "1/3/2027"},
      {"2026-05-09T10:00:00", "Saturday", "5/9/2026"},
  };
  for (const auto& c : cases) {
    LocalTime t;
    ASSERT_TRUE(parse_local_time(c.text, t)) << c.text;
    EXPECT_EQ(weekday_name(t), c.weekday) << c.text;
    EXPECT_EQ(short_date(t), c.short_date) << c.text;
    // The seconds give back the same fields.
    const LocalTime again = local_time_from_seconds(t.seconds_since_epoch);
    EXPECT_EQ(again.year, t.year);
    EXPECT_EQ(again.month, t.month);
    EXPECT_EQ(again.day, t.day);
    EXPECT_EQ(again.hour * 3600 + again.minute * 60 + again.second,
              t.hour * 3600 + t.minute * 60 + t.second)
        << c.text;
    EXPECT_EQ(again.weekday, t.weekday);
  }
}

TEST(DateServicesTest, FieldsAndSecondsAgree) {
  LocalTime t;
  ASSERT_TRUE(parse_local_time("2026-03-01T01:02:03", t));
  EXPECT_EQ(t.hour, 1);
  EXPECT_EQ(t.minute, 2);
  EXPECT_EQ(t.second, 3);
  LocalTime day_before;
  ASSERT_TRUE(parse_local_time("2026-02-28T01:02:03", day_before));
  // 2026 is not a leap year, so 28 February and 1 March are one day apart: 24 * 3600 = 86400.
  EXPECT_DOUBLE_EQ(t.seconds_since_epoch - day_before.seconds_since_epoch, 86400);
  EXPECT_DOUBLE_EQ(local_seconds(t), t.seconds_since_epoch);
}

TEST(DateServicesTest, RejectsMalformedAndImpossibleTimes) {
  // The layout is strict to the character. "+026" has the right length, so a length check alone
  // would let it through.
  const char* bad[] = {
      "",
      "2026-02-30T00:00:00",  // no such day
      "2025-02-29T00:00:00",  // not a leap year
      "2100-02-29T00:00:00",  // centuries are not leap years
      "2026-04-31T00:00:00",
      "2026-13-01T00:00:00",
      "2026-00-10T00:00:00",
      "2026-01-00T00:00:00",
      "2026-01-01T24:00:00",
      "2026-01-01T00:60:00",
      "2026-01-01T00:00:60",
      "2026-01-01 00:00:00",
      "2026-1-01T00:00:00",
      "2026-01-01T00:00:00Z",
      "+026-01-01T00:00:00",
      "2026-01-01T0a:00:00",
  };
  for (const char* text : bad) {
    LocalTime t;
    // A made-up year that shows whether a failed parse has written to its output.
    t.year = 1234;
    EXPECT_FALSE(parse_local_time(text, t)) << text;
    EXPECT_EQ(t.year, 1234) << "left untouched: " << text;
  }
  // 2000 divides by 400 and so has a leap day, unlike 2100 above.
  LocalTime leap;
  EXPECT_TRUE(parse_local_time("2000-02-29T23:59:59", leap));
}

}  // namespace
}  // namespace manja::platform
