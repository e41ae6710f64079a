/*
 * Turns pointer positions into a deflection, publishes it as two input axes and poses the knob and
 * indicator from it. Pressing, dragging and letting go all end in deflect, so held_, deflection_
 * and the axes change together. Update runs the other way: while the stick is not held, it copies
 * axis values set elsewhere into deflection_ and shows them.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"

namespace manja::engine {

namespace {
constexpr float kRadToDeg = 57.29578f;
}

const OpTable& Joystick::ops() const {
  static const OpTable table = OpTable{}.add("release", &Joystick::release);
  return table;
}

// atan2 measures from the right and the indicator from the top, hence the 90: (0, 1) gives 90 - 90
// = 0, and (1, 0) gives -90, which is 270.
float Joystick::indicator_angle(Vec2 v) {
  return normalize_angle(std::atan2(v.y, v.x) * kRadToDeg - 90.0f);
}

Vec2 Joystick::centre() const {
  if (auto* rect = game_object()->get_component<RectTransform>())
    return rect->canvas_rect().center();
  return Vec2{transform()->position().x, transform()->position().y};
}

bool Joystick::pointer_down(Vec2 canvas_point) {
  if (!is_active_and_enabled() || glm::length(canvas_point - centre()) > radius) return false;
  drag(canvas_point);
  return true;
}

void Joystick::drag(Vec2 canvas_point) {
  if (radius <= 0) return;
  deflect((canvas_point - centre()) / radius);
}

void Joystick::pointer_up() {
  release();
}

void Joystick::deflect(Vec2 v) {
  const float len = glm::length(v);
  // Written as a negation so that a NaN length also lets go.
  if (!(len > 0)) {
    held_ = false;
    deflection_ = Vec2{0, 0};
  } else {
    held_ = true;
    deflection_ = len > 1 ? v / len : v;
  }
  input().set_axis(horizontal_axis, deflection_.x);
  input().set_axis(vertical_axis, deflection_.y);
  show(deflection_);
}

void Joystick::show(Vec2 v) {
  if (auto* knob = handle.get()) knob->set_local_position(Vec3{v.x * radius, v.y * radius, 0});
  // A zero vector has no direction, so the indicator keeps its last one.
  if (v.x == 0 && v.y == 0) return;
  if (auto* indicator = direction_indicator.get())
    indicator->set_local_euler_angles(Vec3{0, 0, indicator_angle(v)});
}

void Joystick::Update() {
  if (held_) return;
  const Vec2 v{input().get_axis(horizontal_axis), input().get_axis(vertical_axis)};
  if (v != deflection_) {
    deflection_ = v;
    show(v);
  }
}

void Joystick::OnDisable() {
  // A hidden stick cannot be held: let go so the kite stops steering.
  if (held_) release();
}

}  // namespace manja::engine
