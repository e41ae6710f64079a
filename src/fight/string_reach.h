#pragma once
// Depth cue for the strings: strings that cross on screen rarely meet in depth, so every
// opponent string that the player's string could touch at its present length (some point of
// it lies within that length of the player's hand) glows, pulsing, until it is out of reach
// or cut.
#include <vector>

#include "engine/math.h"
#include "engine/script.h"
#include "fight/ai_spawing.h"
#include "fight/kite_fly.h"

namespace manja::fight {

class StringReach final : public engine::Script {
  MANJA_SCRIPT(StringReach)
 public:
  static constexpr engine::Color kGlow{1, 1, 1, 0.75f};
  static constexpr float kGlowWidth = 0.35f;
  static constexpr float kGlowMinPixels = 8;
  static constexpr float kPulsePerSecond = 1.5f;

  engine::Ref<Kite_Fly> Player_Kite;
  // The spawners whose opponents' strings may glow.
  std::vector<engine::Ref<AI_Spawing>> Spawners;

  void Update() override;

  // Closest distance from `point` to the segment a..b.
  static float distance_to_segment(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b);
};

}  // namespace manja::fight
