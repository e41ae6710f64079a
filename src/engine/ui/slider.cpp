/*
 * Holds a slider's value to its range. Changes of range or rounding put the stored value through
 * set_value() again, so listeners hear of a shift.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace manja::engine {

float Slider::constrain(float v) const {
  // The range may run backwards, and std::clamp needs its bounds in order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::set_value(float v) {
  if (std::isnan(v)) return;
  const float c = constrain(v);
  if (c == value_) return;
  value_ = c;
  on_value_changed.invoke();
}

void Slider::set_value_without_notify(float v) {
  if (!std::isnan(v)) value_ = constrain(v);
}

void Slider::set_range(float min_value, float max_value) {
  if (std::isnan(min_value) || std::isnan(max_value)) return;
  min_ = min_value;
  max_ = max_value;
  set_value(value_);
}

void Slider::set_whole_numbers(bool on) {
  whole_ = on;
  set_value(value_);
}

float Slider::normalized_value() const {
  if (max_ == min_) return 0;
  // Works for a reversed range too: 7.5 in 10..0 gives -2.5 / -10 = 0.25.
  return (value_ - min_) / (max_ - min_);
}

}  // namespace manja::engine
