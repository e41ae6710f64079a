#pragma once
// A slider between min_value and max_value (whole numbers only when whole_numbers). Values
// are clamped to the range; on_value_changed fires only when the stored value changes.
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace manja::engine {

class Slider final : public Selectable {
  MANJA_COMPONENT(Slider)
 public:
  Event on_value_changed;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers), stores and fires the change event if it changed.
  // A NaN value is ignored.
  void set_value(float v);
  void set_value_without_notify(float v);
  float min_value() const { return min_; }
  float max_value() const { return max_; }
  // Changing the range re-clamps the value (firing the event if that moves it).
  void set_range(float min_value, float max_value);
  bool whole_numbers() const { return whole_; }
  void set_whole_numbers(bool on);
  // Position of the value in the range, 0..1 (0 for an empty range).
  float normalized_value() const;

 private:
  float constrain(float v) const;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
};

}  // namespace manja::engine
