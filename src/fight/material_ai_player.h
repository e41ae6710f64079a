#pragma once
// An opponent flyer's material, drawn at random from AI_Mat.
#include <vector>

#include "engine/material.h"
#include "engine/script.h"

namespace manja::fight {

class Material_AI_Player final : public engine::Script {
  MANJA_SCRIPT(Material_AI_Player)
 public:
  std::vector<engine::MaterialPtr> mats;
  std::vector<engine::MaterialPtr> AI_Mat;

  void Start() override;
};

// The AI_Mat element a draw of `drawn` (0..count-1) picks: the one before it, the first for 0.
int flyer_material_index(int drawn);

}  // namespace manja::fight
