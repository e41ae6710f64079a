#pragma once
// The bands the ads' views take, steadied for the layout: a band is taken at once and given
// back only once no view has wanted it for kHoldSeconds. A screen that asks for a fresh banner
// drops the one showing and waits a second or so for the new one; the controls then stay
// where a thumb found them instead of moving down and back up.
#include "engine/ui/screen.h"

namespace manja::app {

class BandHold {
 public:
  static constexpr double kHoldSeconds = 2;

  // The bands to lay out at `now` (seconds, never going back) when the views want `wanted`.
  engine::Insets update(double now, const engine::Insets& wanted);

 private:
  struct Side {
    float held = 0;
    double wanted_less_since = -1;  // since when a smaller band is wanted; -1: not
    float update(double now, float wanted);
  };
  Side left_, right_, top_, bottom_;
};

}  // namespace manja::app
