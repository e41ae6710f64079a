#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "backends/headless/headless_platform.h"

namespace manja::headless {
namespace {
constexpr int64_t kTicksPerSecond = 1'000'000'000;
constexpr double kMaxStep = 100.0 * 365 * 86400;  // keeps the tick count from overflowing
// Whole seconds the tick count can hold, about 292 years either side of 1970.
constexpr double kMaxSeconds =
    static_cast<double>(std::numeric_limits<int64_t>::max() / kTicksPerSecond - 1);
}  // namespace

HeadlessClock::HeadlessClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  ticks_ = (static_cast<int64_t>(now) + local.tm_gmtoff) * kTicksPerSecond;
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
