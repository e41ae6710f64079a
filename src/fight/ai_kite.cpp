/*
 * Flies one opponent kite. A routine begun in Start sets two movement flags and the kite's roll on
 * random timers, and Update turns the flags into motion each frame. Update then stretches the
 * string's box from hand to kite and faces the kite to the hand, keeping the roll so that the half
 * turn lasts. Once Cut_AIKite is 1, that frame work gives way to a drift and a delayed removal.
 */
#include "fight/ai_kite.h"

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "fight/kite_fly.h"

namespace manja::fight {

using engine::Vec3;

const engine::OpTable& AI_Kite::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("BT_Khech_Down", &AI_Kite::BT_Khech_Down)
          .add("BT_Khech_UP", &AI_Kite::BT_Khech_UP)
          .add("BT_Dhil_Down", &AI_Kite::BT_Dhil_Down)
          .add("BT_Dhil_UP", &AI_Kite::BT_Dhil_UP)
          .add("Rotate_AI", &AI_Kite::Rotate_AI)
          .add("AI_CUT_Dance_Animation", &AI_Kite::AI_CUT_Dance_Animation);
  return table;
}

void AI_Kite::Start() {
  start_routine(Flight_Cycle());
}

void AI_Kite::set_flags(bool forward, bool backward) {
  Kite_Forward = forward;
  Kite_Backward = backward;
}

void AI_Kite::Rotate_AI(float z) {
  const Vec3 e = transform()->euler_angles();
  transform()->set_euler_angles(Vec3{e.x, e.y, z});
}

void AI_Kite::AI_CUT_Dance_Animation() {
  if (auto* anim = AI_Anim_Obj.get()) anim->play("HipHop");
}

engine::Routine AI_Kite::Flight_Cycle() {
  // The upper bound is exclusive: wait(2, 4) lasts 2 or 3 whole seconds.
  auto wait = [this](int lo, int hi) {
    RR = engine::random().range(lo, hi);
    return engine::seconds(static_cast<float>(RR));
  };
  for (;;) {
    co_await wait(2, 4);
    set_flags(false, true);
    co_await wait(5, 8);
    set_flags(false, false);
    co_await wait(5, 9);
    set_flags(false, true);
    co_await wait(3, 5);
    // Rolled over, the climb that comes with pulling becomes a dive.
    Rotate_AI(180);
    set_flags(true, false);
    co_await wait(5, 9);
    Rotate_AI(0);
    set_flags(false, false);
    co_await wait(5, 9);
    Rotate_AI(0);
    set_flags(true, false);
    co_await wait(2, 5);
    Rotate_AI(0);
    set_flags(false, false);
  }
}

// Looks again on each call while no box is held, so callers must accept null.
engine::BoxCollider* AI_Kite::string_volume() {
  if (auto* box = volume_.get()) return box;
  volume_ = MANJA_WIRED(StartPOS)->game_object()->get_component<engine::BoxCollider>();
  return volume_.get();
}

void AI_Kite::collapse_string(engine::BoxCollider* box) {
  if (box) {
    box->size = Vec3{0, 0, 0};
    box->center = Vec3{0, 0, 0};
  }
  MANJA_WIRED(AI_LINE)->set_enabled(false);
}

void AI_Kite::Update() {
  auto* kite = transform();
  const float dt = engine::time().delta_time;
  const Vec3 hand = MANJA_WIRED(StartPOS)->position();
  Distance_Val = engine::distance(hand, kite->position());
  const float d = Distance_Val * Kite_Fly::kLengthPerUnit;

  if (Cut_AIKite == 1) {
    kite->translate(Vec3{0, 0, -Speed * dt});
    collapse_string(string_volume());
    // One request is enough: the set goes 3 s after the first frame of the cut.
    if (!removal_requested_) {
      removal_requested_ = true;
      engine::world().destroy(kite->root()->game_object(), kRemoveDelay);
    }
    // Returning here stops the code below from giving the collapsed box its length back.
    return;
  }

  const bool free = Kite_Fly::Kite_Patch == 0;
  if (d > kMinPullLength && Kite_Forward && free) {
    kite->translate(Vec3{0, 0, Speed * dt});
    kite->translate(Vec3{0, 1.0f * dt, 0});
  }
  if (Kite_Backward && d <= kMaxLength && free) {
    kite->translate(Vec3{0, 0, -Speed * dt});
    kite->translate(Vec3{0, 0.3f * dt, 0});
  }
  // Between 100 and 250 this runs together with a pull: at 150 the two z moves cancel (+5 and -5
  // units per second) and the kite just climbs at 1.0 + 0.3 = 1.3.
  if (d < kPushOutLength && free) {
    kite->translate(Vec3{0, 0, -Speed * dt});
    kite->translate(Vec3{0, 0.3f * dt, 0});
  }

  if (auto* box = string_volume()) {
    // Centring at half the length puts one end at the hand: a distance of 40 covers z from 0 to
    // 40.
    box->size = Vec3{0.1f, 0.1f, Distance_Val};
    box->center = Vec3{0, 0, Distance_Val * 0.5f};
  }

  const Vec3 look =
      engine::euler_from_quat(engine::look_rotation(hand - kite->position(), engine::kUp));
  kite->set_euler_angles(Vec3{look.x, look.y, kite->euler_angles().z});
}

}  // namespace manja::fight
