#pragma once
// Where a slider drawn in `r` puts its parts: a groove along the long side, and the knob,
// whose centre travels between points a knob's radius inside the ends, so that the knob
// never leaves `r` (the layout keeps controls apart by their rects). Drawing and dragging
// both use it, so the knob stays under the finger.
#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace manja::engine {

struct SliderShape {
  bool vertical = false;
  Rect groove;
  float knob_radius = 0;
  Vec2 from, to;  // the knob's centre at the range's start and end

  explicit SliderShape(const Rect& r) {
    vertical = r.size().y > r.size().x;
    const float thick = std::min(r.size().x, r.size().y);
    const Vec2 c = r.center();
    knob_radius = thick * 0.45f;
    groove = r;
    if (vertical) {
      groove.min.x = c.x - thick * 0.2f, groove.max.x = c.x + thick * 0.2f;
      const float inset = std::min(knob_radius, r.size().y * 0.5f);
      from = {c.x, r.min.y + inset}, to = {c.x, r.max.y - inset};
    } else {
      groove.min.y = c.y - thick * 0.2f, groove.max.y = c.y + thick * 0.2f;
      const float inset = std::min(knob_radius, r.size().x * 0.5f);
      from = {r.min.x + inset, c.y}, to = {r.max.x - inset, c.y};
    }
  }

  Vec2 knob_at(float k) const { return from + (to - from) * k; }
  // The part of the range (0..1) whose knob is nearest `p`.
  float value_at(Vec2 p) const {
    const float span = vertical ? to.y - from.y : to.x - from.x;
    const float along = vertical ? p.y - from.y : p.x - from.x;
    return span > 0 ? std::clamp(along / span, 0.0f, 1.0f) : 0.0f;
  }
};

}  // namespace manja::engine
