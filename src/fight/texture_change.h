#pragma once
// A kite's material: the player's kite wears the selected kite; an opponent draws one at
// random that is never the player's.
#include <vector>

#include "engine/material.h"
#include "engine/script.h"

namespace manja::fight {

class Texture_Change final : public engine::Script {
  MANJA_SCRIPT(Texture_Change)
 public:
  std::vector<engine::MaterialPtr> mats;
  std::vector<engine::MaterialPtr> Kite_Mat;
  bool PlayerKite = false;

  void Start() override;
};

// The kite number an opponent wears after drawing `drawn` (1..count-1) while the player flies
// `selected`: the draw itself unless it is the player's kite, then a neighbour.
int opponent_kite_choice(int drawn, int selected, int count);

}  // namespace manja::fight
