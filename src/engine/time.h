#pragma once
// delta_time = real frame time x time scale; a time scale of 0 holds every scaled wait and
// movement. Game time (time) is the sum of scaled frame times.
#include <cstdint>

namespace manja::engine {

struct Time {
  float delta_time = 0;
  float unscaled_delta_time = 0;
  double time = 0;           // game (scaled) time at the start of this frame
  double unscaled_time = 0;  // real time since start
  float time_scale = 1;
  int target_frame_rate = -1;
  uint64_t frame_count = 0;
};

Time& time();

}  // namespace manja::engine
