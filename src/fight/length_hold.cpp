/*
 * Detects the start of a hold, lines the slider up with the real string length if needed, then
 * moves it at a steady rate.
 */
#include "fight/length_hold.h"

#include <algorithm>

#include "engine/time.h"

namespace manja::fight {

void LengthHold::Update() {
  auto* b = button.get();
  auto* s = slider.get();
  const bool held = b && s && b->pressed() && b->usable() && s->usable();
  if (held && !held_)
    if (auto* k = kite.get()) {
      const float now = k->distance_value() * Kite_Fly::kLengthPerUnit;
      // Pulling with the slider at 1500 and the string at 900 first drops the slider to 900.
      if ((direction < 0 && s->value() > now) || (direction > 0 && s->value() < now))
        s->set_value(now);
    }
  held_ = held;
  if (!held) return;
  const float rate = (s->max_value() - s->min_value()) / std::max(range_seconds, 0.01f);
  s->set_value(s->value() + direction * rate * engine::time().delta_time);
}

}  // namespace manja::fight
