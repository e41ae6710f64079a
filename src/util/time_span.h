/*
 * Does date and time arithmetic on plain integers. A TimeSpan is a length and a Moment a point in
 * time: subtracting two moments gives a span, and adding a span to a moment, or taking one away,
 * gives a moment. The operators work on the raw ticks without a range check, and comparisons
 * follow the tick count.
 */
#pragma once
// Spans and moments counted in signed 100-nanosecond ticks. Components truncate toward
// zero, so a negative span has negative components; totals are fractional.
#include <compare>
#include <cstdint>

#include "platform/services.h"

namespace manja::Utility {

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

  int64_t ticks = 0;

  static constexpr TimeSpan from_seconds(int64_t s) { return {s * kTicksPerSecond}; }
  // Parts may exceed their usual range, since they are only summed: 90 minutes reads back as
  // hours() 1 and minutes() 30.
  static constexpr TimeSpan from_parts(int64_t days, int64_t hours, int64_t minutes,
                                       int64_t seconds) {
    return {days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
            seconds * kTicksPerSecond};
  }

  // Components are what is left after the larger units: 93784 s reads as 1 day, 2 hours, 3
  // minutes, 4 seconds, and -90 s as -1 minute, -30 seconds.
  constexpr int days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  // The cast comes before the division, which would otherwise drop the fraction: 90 s is 1.5 total
  // minutes.
  constexpr double total_days() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double total_hours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double total_minutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double total_seconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A local date and time: ticks since 1970-01-01T00:00:00 local.
struct Moment {
  int64_t ticks = 0;

  // From the reading's seconds_since_epoch, to the tick.
  static Moment from_local_time(const platform::LocalTime& t);

  constexpr TimeSpan operator-(Moment o) const { return {ticks - o.ticks}; }
  constexpr Moment operator+(TimeSpan s) const { return {ticks + s.ticks}; }
  constexpr Moment operator-(TimeSpan s) const { return {ticks - s.ticks}; }
  constexpr auto operator<=>(const Moment&) const = default;
};

}  // namespace manja::Utility
