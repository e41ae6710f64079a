#pragma once
// The touch joystick: drag inside a circle to steer. While deflected it writes its axes
// (by default "Horizontal" and "Vertical", each -1..1) to engine::input(), and zero when let
// go, so an axis reads non-zero exactly while the stick is deflected along it. A direction
// indicator is turned about z so that its top points where the stick points (0 degrees =
// up, 270 = right). Axes set from elsewhere (the console's `axis`) turn the indicator too.
#include <string>

#include "engine/math.h"
#include "engine/script.h"
#include "engine/transform.h"

namespace manja::engine {

class Joystick : public Script {
  MANJA_SCRIPT(Joystick)
 public:
  std::string horizontal_axis = "Horizontal";
  std::string vertical_axis = "Vertical";
  Ref<Transform> handle;               // the knob; moved inside the circle
  Ref<Transform> direction_indicator;  // turned towards the drag direction
  float radius = 100;                  // canvas units

  // Pointer input in canvas units. A press outside the circle is not taken (false).
  bool pointer_down(Vec2 canvas_point);
  void drag(Vec2 canvas_point);
  void pointer_up();

  // Deflects as a drag would: v in stick units, its length clamped to 1. Zero lets go.
  void deflect(Vec2 v);
  void release() { deflect(Vec2{0, 0}); }

  Vec2 deflection() const { return deflection_; }
  bool held() const { return held_; }

  void Update() override;
  void OnDisable() override;
  const OpTable& ops() const override;

  // The indicator's z angle for a direction: its top points along v.
  static float indicator_angle(Vec2 v);

 private:
  Vec2 centre() const;
  void show(Vec2 v);

  Vec2 deflection_{0, 0};
  bool held_ = false;
};

}  // namespace manja::engine
