#pragma once
// The root of an interface. Layout happens in canvas units: `scale` screen pixels per unit,
// set by the layout to fit the reference resolution (1920x1080, turned for portrait) into
// the window; the canvas fills the window less its safe area and the bands ads reserve
// (`full_screen` canvases, the ads' own, ignore those). Screen points are pixels from the
// window's bottom-left corner; `origin` is where the canvas's own corner lies.
#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

class Canvas final : public Behaviour {
  MANJA_COMPONENT(Canvas)
 public:
  Vec2 reference_resolution{1920, 1080};
  Vec2 screen_size{1920, 1080};  // the canvas area in pixels
  Vec2 origin{0, 0};
  // Pixels per canvas unit; 0 matches the reference by match_width_or_height instead.
  float scale = 0;
  float match_width_or_height = 0.5f;
  int sort_order = 0;  // higher canvases draw on top and are hit first
  bool full_screen = false;
  bool portrait = false;  // laid out for a window taller than wide

  // Screen pixels per canvas unit.
  float scale_factor() const;
  // The canvas rectangle's size in canvas units.
  Vec2 size() const;
  Vec2 screen_to_canvas(Vec2 screen) const { return (screen - origin) / scale_factor(); }
};

}  // namespace manja::engine
