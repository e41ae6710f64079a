#pragma once
// Turns its object about its own z axis by 2 degrees a frame: +2 with Left, else -2 with
// Right, else not at all.
#include "engine/script.h"

namespace manja::fight {

class Rotate_Image final : public engine::Script {
  MANJA_SCRIPT(Rotate_Image)
 public:
  static constexpr float kStepDegrees = 2;

  bool Left = false;
  bool Right = true;

  void Update() override;
};

}  // namespace manja::fight
