#pragma once
// Countdowns against the device's local clock.
#include <string_view>

#include "util/time_span.h"

namespace manja::engine {
class Slider;
class Text;
}  // namespace manja::engine

namespace manja::Utility::TimeRelate {

// The device's local clock now.
Moment Now();
// Time left until timeComplete; the zero span once it has passed, never negative.
TimeSpan TimeGap(Moment timeComplete);
// Shows the time left on the label (completeMsg once reached) and the elapsed fraction of a
// totalTime-minute countdown on the slider; either may be null. Returns the time left.
TimeSpan SetTimeUI(engine::Slider* _slider, engine::Text* _text, std::string_view completeMsg,
                   Moment completeTime, float totalTime);

}  // namespace manja::Utility::TimeRelate
