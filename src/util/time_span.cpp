/*
 * Converts a clock reading in seconds to ticks, rounding to the nearest instead of cutting off.
 */
#include "util/time_span.h"

#include <cmath>

namespace manja::Utility {

Moment Moment::from_local_time(const platform::LocalTime& t) {
  return {std::llround(t.seconds_since_epoch * TimeSpan::kTicksPerSecond)};
}

}  // namespace manja::Utility
