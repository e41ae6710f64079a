/*
 * Steadies each edge separately, so one can shrink while another is held.
 */
#include "app/band_hold.h"

namespace manja::app {

float BandHold::Side::update(double now, float wanted) {
  if (wanted >= held) {
    held = wanted;
    wanted_less_since = -1;
  } else if (wanted_less_since < 0) {
    // Later smaller values don't restart the wait: 50 held, 0 wanted from 10 s, gives 0 at 12 s.
    wanted_less_since = now;
  }
  if (wanted_less_since >= 0 && now - wanted_less_since >= kHoldSeconds) {
    held = wanted;
    wanted_less_since = -1;
  }
  return held;
}

engine::Insets BandHold::update(double now, const engine::Insets& wanted) {
  return {left_.update(now, wanted.left), right_.update(now, wanted.right),
          top_.update(now, wanted.top), bottom_.update(now, wanted.bottom)};
}

}  // namespace manja::app
