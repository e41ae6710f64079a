/*
 * Turns a completion moment into the time left and shows it on a label and a slider.
 */
#include "util/time_relate.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "util/format_relate.h"

namespace manja::Utility::TimeRelate {

Moment Now() {
  return Moment::from_local_time(engine::platform().clock().now());
}

// One reading of the clock: a second one for the subtraction could land past the moment.
TimeSpan TimeGap(Moment timeComplete) {
  const Moment now = Now();
  return now > timeComplete ? TimeSpan{} : timeComplete - now;
}

TimeSpan SetTimeUI(engine::Slider* _slider, engine::Text* _text, std::string_view completeMsg,
                   Moment completeTime, float totalTime) {
  const TimeSpan left = TimeGap(completeTime);
  // TimeGap turns a passed moment into exactly zero, so equality is enough to detect the end.
  if (left == TimeSpan{}) {
    if (_text) _text->set_text(std::string(completeMsg));
    if (_slider) _slider->set_value(1);
    return left;
  }
  if (_text) _text->set_text(FormatRelate::TimeSpanToString(left));
  // The -60 turns minutes into negative seconds: with totalTime 10 and 150 s left, 1 + 150 / -600
  // = 0.75.
  if (_slider) _slider->set_value(1 + static_cast<float>(left.total_seconds()) / (totalTime * -60));
  return left;
}

}  // namespace manja::Utility::TimeRelate
