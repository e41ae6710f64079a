#pragma once
// The root of an interface. Layout happens in canvas units: the reference resolution scaled
// to the screen, keeping the balance between matching width and height given by
// match_width_or_height (0 = width, 1 = height). Screen points are pixels from the
// bottom-left corner.
#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

class Canvas final : public Behaviour {
  MANJA_COMPONENT(Canvas)
 public:
  Vec2 reference_resolution{1920, 1080};
  Vec2 screen_size{1920, 1080};
  float match_width_or_height = 0.5f;
  int sort_order = 0;  // higher canvases draw on top and are hit first

  // Screen pixels per canvas unit.
  float scale_factor() const;
  // The canvas rectangle's size in canvas units.
  Vec2 size() const;
  Vec2 screen_to_canvas(Vec2 screen) const { return screen / scale_factor(); }
};

}  // namespace manja::engine
