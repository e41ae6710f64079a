#include <cmath>
#include <ctime>

#include "backends/headless/headless_platform.h"

namespace manja::headless {

HeadlessClock::HeadlessClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  seconds_ = static_cast<double>(now) + static_cast<double>(local.tm_gmtoff);
}

platform::LocalTime HeadlessClock::now() {
  return platform::local_time_from_seconds(seconds_);
}

void HeadlessClock::set(const platform::LocalTime& t) {
  seconds_ = platform::local_seconds(t);
}

void HeadlessClock::advance(double seconds) {
  // The clock never runs backwards.
  if (std::isfinite(seconds) && seconds > 0) seconds_ += seconds;
}

platform::Reachability HeadlessNetwork::reachability() {
  return online_ ? platform::Reachability::ViaLocalAreaNetwork
                 : platform::Reachability::NotReachable;
}

}  // namespace manja::headless
