#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

#include "backends/headless/headless_platform.h"

namespace manja::headless {
namespace {
constexpr int64_t kTicksPerSecond = 1'000'000'000;
constexpr double kMaxStep = 100.0 * 365 * 86400;  // keeps the tick count from overflowing
// Whole seconds the tick count can hold, about 292 years either side of 1970.
constexpr double kMaxSeconds =
    static_cast<double>(std::numeric_limits<int64_t>::max() / kTicksPerSecond - 1);
}  // namespace

namespace {

std::string stamp(const platform::LocalTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

int64_t machine_offset(std::time_t now) {
  std::tm local{};
  return localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

}  // namespace

HeadlessClock::HeadlessClock()
    : HeadlessClock(std::time(nullptr), machine_offset(std::time(nullptr))) {}

HeadlessClock::HeadlessClock(int64_t utc_seconds, int64_t utc_offset) {
  // In doubles: a clock near the ends of 64 bits must not overflow on its way in.
  const double local = static_cast<double>(utc_seconds) + static_cast<double>(utc_offset);
  const double held = std::clamp(local, -kMaxSeconds, kMaxSeconds);
  ticks_ = static_cast<int64_t>(held) * kTicksPerSecond;
  if (held != local)
    note_ = "CLOCK: the machine's clock reads " + std::to_string(utc_seconds) +
            " s from 1970, outside the years the game's clock can count (1678 to 2262); it "
            "starts at " +
            stamp(now()) + " instead (set the machine's clock to today for the daily bonus)";
}

platform::LocalTime HeadlessClock::now() {
  const int64_t whole = ticks_ / kTicksPerSecond;
  const int64_t part = ticks_ % kTicksPerSecond;
  return platform::local_time_from_seconds(static_cast<double>(whole) +
                                           static_cast<double>(part) / kTicksPerSecond);
}

void HeadlessClock::set(const platform::LocalTime& t) {
  // A time past what the ticks can hold stops at the edge instead of wrapping around.
  const double seconds = std::clamp(platform::local_seconds(t), -kMaxSeconds, kMaxSeconds);
  ticks_ = static_cast<int64_t>(std::llround(seconds)) * kTicksPerSecond;
}

void HeadlessClock::advance(double seconds) {
  // The clock never runs backwards.
  if (!std::isfinite(seconds) || seconds <= 0 || seconds >= kMaxStep) return;
  const int64_t step = std::llround(seconds * kTicksPerSecond);
  ticks_ = ticks_ > std::numeric_limits<int64_t>::max() - step ? std::numeric_limits<int64_t>::max()
                                                               : ticks_ + step;
}

platform::Reachability HeadlessNetwork::reachability() {
  return online_ ? platform::Reachability::ViaLocalAreaNetwork
                 : platform::Reachability::NotReachable;
}

}  // namespace manja::headless
