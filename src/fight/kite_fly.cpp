/*
 * Flies the player's kite frame by frame. Update measures the string once, and the moves, the
 * limits and the slider all work from that one length. Moves run along the kite's own axes, so the
 * order of turning and moving matters, and keep_in_sky follows them to pull the position back into
 * the allowed window. The slider comes last and sets the flags that the next Update moves by. A
 * cut kite skips all of this and only falls.
 */
#include "fight/kite_fly.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "fight/play_area.h"

namespace manja::fight {

using engine::Vec3;

// A string of 11 units reads 330 here, while the control thresholds see 220.
std::string distance_label(float units) {
  const float metres = units * Kite_Fly::kMetresPerUnit;
  return std::to_string(static_cast<long long>(std::round(metres))) + "<size=20>mtr</size>";
}

const engine::OpTable& Kite_Fly::ops() const {
  static const engine::OpTable table = engine::OpTable{}
                                           .add("BT_Khech_Down", &Kite_Fly::BT_Khech_Down)
                                           .add("BT_Khech_UP", &Kite_Fly::BT_Khech_UP)
                                           .add("BT_Dhil_Down", &Kite_Fly::BT_Dhil_Down)
                                           .add("BT_Dhil_UP", &Kite_Fly::BT_Dhil_UP)
                                           .add("Kite_RESET", &Kite_Fly::Kite_RESET)
                                           .add("Restart", &Kite_Fly::Restart);
  return table;
}

void Kite_Fly::Start() {
  // These two are shared statics that outlive the kite, so a cut from the level before must be
  // cleared before Update reads it.
  Kite_Patch = 0;
  Cut_PlayerKite = 0;
  Kite_RESET();
}

void Kite_Fly::Kite_RESET() {
  transform()->set_position(Vec3{0, 0, 2});
  transform()->set_euler_angles(Vec3{0, 0, 0});
}

void Kite_Fly::Restart() {
  engine::scenes().load_scene("Kite_Fly");
}

void Kite_Fly::Update() {
  auto* kite = transform();
  const float dt = engine::time().delta_time;
  Distance_Val = engine::distance(StartPOS->position(), kite->position());
  const float d = Distance_Val * kLengthPerUnit;
  MANJA_WIRED(Distance_TXT)->set_text(distance_label(Distance_Val));

  if (Cut_PlayerKite == 1) {
    if (!PlayArea::IS_Comp_Fail) fall_away(dt);
    return;
  }

  // While an engagement runs the kite only slides along its string: neither pulling, loosening nor
  // steering makes it climb.
  const bool climbing = Kite_Patch == 0;
  if (Kite_Forward && d > kMinLength) {
    kite->translate(Vec3{0, 0, Speed * dt});
    if (climbing) kite->translate(Vec3{0, 1.0f * dt, 0});
  }
  if (Kite_Backward && d <= kMaxLength) {
    kite->translate(Vec3{0, 0, -Speed * dt});
    if (climbing) kite->translate(Vec3{0, 0.3f * dt, 0});
  }
  // Independent of the loosen button: a too-short string always goes out again.
  if (d < kMinLength) {
    kite->translate(Vec3{0, 0, -Speed * dt});
    if (climbing) kite->translate(Vec3{0, 0.3f * dt, 0});
  }

  keep_in_sky();

  if (auto* box = string_volume()) {
    // A thin box from the hand out to the kite: for 12 units of string it is 12 long and centred 6
    // ahead of the hand.
    box->size = Vec3{0.1f, 0.1f, Distance_Val};
    box->center = Vec3{0, 0, Distance_Val * 0.5f};
  }

  face_camera();

  auto& input = engine::input();
  const bool steering = input.get_axis(moveHorzAxis) != 0 || input.get_axis(moveVertAxis) != 0;
  if (steering && climbing) {
    const Vec3 e = kite->euler_angles();
    // The roll is set before the move, so the kite climbs along its new heading in this same
    // frame.
    kite->set_euler_angles(Vec3{e.x, e.y, -MANJA_WIRED(Joystic_Rotation)->euler_angles().z});
    kite->translate(Vec3{0, Speed * dt, 0});
    // The climb came after the first check and may have left the window again.
    keep_in_sky();
  }

  follow_slider(d);
}

engine::BoxCollider* Kite_Fly::string_volume() {
  // Only a box that was found is kept; without one the search is repeated and callers get null.
  if (auto* box = volume_.get()) return box;
  volume_ = MANJA_WIRED(StartPOS)->game_object()->get_component<engine::BoxCollider>();
  return volume_.get();
}

void Kite_Fly::fall_away(float dt) {
  transform()->translate(Vec3{0, 0, -Speed * dt});
  if (auto* box = string_volume()) {
    box->size = Vec3{0, 0, 0};
    box->center = Vec3{0, 0, 0};
  }
  MANJA_WIRED(Kite_LINE)->set_enabled(false);
  engine::ensure_rigidbody(*game_object())->use_gravity = true;
  PlayArea::IS_Gameover = 1;
}

void Kite_Fly::keep_in_sky() {
  auto* kite = transform();
  const Vec3 hand = StartPOS->position();
  const Vec3 p = kite->position();
  const Vec3 out = p - hand;
  const float length = glm::length(out);
  float flat = std::hypot(out.x, out.z);
  float elevation = std::atan2(out.y, flat);
  // Nearly straight above the hand the bearing has no meaning, so it counts as straight ahead.
  float bearing = flat > 1e-4f ? std::atan2(out.x, out.z) : 0;
  const float steepest = glm::radians(std::clamp(Max_Elevation, -90.0f, 90.0f));
  // Capped by the steepest angle, because std::clamp needs its lower bound not above its upper
  // one.
  const float lowest = std::min(glm::radians(std::clamp(Min_Elevation, -90.0f, 90.0f)), steepest);
  const float widest = glm::radians(std::clamp(Max_Bearing, 0.0f, 180.0f));
  Vec3 kept = p;
  if (length > 0 && (elevation > steepest || elevation < lowest || std::fabs(bearing) > widest)) {
    // Back onto the edge of the window, the string's length kept.
    elevation = std::clamp(elevation, lowest, steepest);
    bearing = std::clamp(bearing, -widest, widest);
    // With 20 units of string lifted to 30 degrees, the kite ends 10 above the hand and 17.3 out.
    flat = length * std::cos(elevation);
    kept = hand +
           Vec3{flat * std::sin(bearing), length * std::sin(elevation), flat * std::cos(bearing)};
  }
  // The floor comes last and wins over the angles; this lift is straight up and does not keep the
  // string's length.
  kept.y = std::max(kept.y, Min_Height);
  if (kept != p) kite->set_position(kept);
}

void Kite_Fly::face_camera() {
  auto* kite = transform();
  const Vec3 look = engine::euler_from_quat(
      engine::look_rotation(Cam->position() - kite->position(), engine::kUp));
  // Keeps the roll, so the heading last steered to stays after the joystick is let go.
  kite->set_euler_angles(Vec3{look.x, look.y, kite->euler_angles().z});
}

void Kite_Fly::follow_slider(float d) {
  const float v = MANJA_WIRED(KiteFly_Slider)->value();
  // Both sides are in string length x 20. With d at 500 and the slider at 600 the kite goes out
  // until d reaches 599; within 1 of the slider both flags are cleared and it rests.
  if (d < kSliderMax && v > d + 1) {
    Kite_Forward = false;
    Kite_Backward = true;
  } else if (d > kSliderMin && v < d - 1) {
    Kite_Forward = true;
    Kite_Backward = false;
  } else {
    Kite_Forward = false;
    Kite_Backward = false;
  }
}

}  // namespace manja::fight
