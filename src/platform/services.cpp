/*
 * Converts between calendar fields and a count of local seconds by way of whole days since
 * 1970-01-01. Parsing checks the text, turns its fields into seconds, then rebuilds the result
 * from them, so the weekday and the seconds agree with the date. Integer helpers do the calendar
 * work, also for dates before 1970.
 */
#include "platform/services.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace manja::platform {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool is_leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
  // The month indexes the table directly, so it must be 1..12; the parser checks that before it
  // calls here.
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 in the proleptic Gregorian calendar (eras of 400 years).
int64_t days_from_civil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last: 1970-01-01 becomes day 306 of year
  // 1969, and the sum comes to 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term keeps the final day of an era in
  // year 399: for 146096 the quotient would otherwise be 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t floor_div(int64_t a, int64_t b) {
  // Rounds down where C++ division rounds towards zero: -1 second gives day -1, hence 23:59:59 on
  // 1969-12-31.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly n digits at text[pos].
bool read_digits(std::string_view text, size_t pos, size_t n, int& out) {
  out = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string weekday_name(const LocalTime& t) {
  static constexpr std::array<const char*, 7> kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
  return t.weekday >= 0 && t.weekday < 7 ? kNames[t.weekday] : "";
}

std::string short_date(const LocalTime& t) {
  return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year);
}

double local_seconds(const LocalTime& t) {
  const int64_t days = days_from_civil(t.year, t.month, t.day);
  return static_cast<double>(days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second);
}

LocalTime local_time_from_seconds(double seconds) {
  LocalTime t;
  if (!std::isfinite(seconds)) seconds = 0;
  const auto whole = static_cast<int64_t>(std::floor(seconds));
  const int64_t days = floor_div(whole, kSecondsPerDay);
  const int64_t in_day = whole - days * kSecondsPerDay;
  civil_from_days(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(in_day / 3600);
  t.minute = static_cast<int>(in_day / 60 % 60);
  t.second = static_cast<int>(in_day % 60);
  // Adding 11 keeps the sum positive for negative days: day 0 gives 4, day -1 gives 3.
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.seconds_since_epoch = seconds;
  return t;
}

bool parse_local_time(std::string_view text, LocalTime& out) {
  // The length test comes first, since the indexing here and in read_digits has no bounds check of
  // its own.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return false;
  int y, mo, d, h, mi, s;
  if (!read_digits(text, 0, 4, y) || !read_digits(text, 5, 2, mo) || !read_digits(text, 8, 2, d) ||
      !read_digits(text, 11, 2, h) || !read_digits(text, 14, 2, mi) || !read_digits(text, 17, 2, s))
    return false;
  if (mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || s > 59)
    return false;
  LocalTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  out = local_time_from_seconds(local_seconds(t));
  return true;
}

}  // namespace manja::platform
