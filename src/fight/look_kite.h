#pragma once
// Keeps its transform turned towards another one: a string origin aimed at its kite, so the
// string's collision volume always runs from the hand to the kite.
#include "engine/script.h"
#include "engine/transform.h"

namespace manja::fight {

class Look_Kite final : public engine::Script {
  MANJA_SCRIPT(Look_Kite)
 public:
  engine::Ref<engine::Transform> Look_Obj;

  void Update() override;
};

}  // namespace manja::fight
