#pragma once
// An opponent kite. It flies the player's movement model with its own limits, driven by a
// randomly timed loosen-hold-pull cycle instead of buttons; it faces its own flyer and
// freezes while any engagement runs. Once cut it drifts away and its whole set goes 3 s
// later.
#include "engine/animation.h"
#include "engine/line_renderer.h"
#include "engine/physics.h"
#include "engine/script.h"
#include "engine/transform.h"

namespace manja::fight {

class AI_Kite final : public engine::Script {
  MANJA_SCRIPT(AI_Kite)
 public:
  static constexpr float kMinPullLength = 100;
  static constexpr float kPushOutLength = 250;
  static constexpr float kMaxLength = 2000;
  static constexpr float kRemoveDelay = 3;

  bool Kite_Forward = false;
  bool Kite_Backward = false;
  engine::Ref<engine::Transform> StartPOS;
  engine::Ref<engine::LineRenderer> AI_LINE;
  int Cut_AIKite = 0;
  engine::Ref<engine::Animation> AI_Anim_Obj;

  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void BT_Khech_Down() { Kite_Forward = true; }
  void BT_Khech_UP() { Kite_Forward = false; }
  void BT_Dhil_Down() { Kite_Backward = true; }
  void BT_Dhil_UP() { Kite_Backward = false; }
  void Rotate_AI(float z);
  void AI_CUT_Dance_Animation();

  float distance_value() const { return Distance_Val; }

 private:
  engine::Routine Flight_Cycle();
  void set_flags(bool forward, bool backward);
  void collapse_string(engine::BoxCollider* box);
  engine::BoxCollider* string_volume();

  float Speed = 5;
  float Distance_Val = 0;
  int RR = 0;
  bool removal_requested_ = false;
  engine::Ref<engine::BoxCollider> volume_;  // StartPOS's box, found once
};

}  // namespace manja::fight
