#pragma once
// What the wheel tells beside its prizes: before a win is paid, that its close control
// comes once the spin's win is paid; from then on, the last win. Follows the wheel's back
// control, which the wheel shows on the first credited win.
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::home {

class WheelNotes final : public engine::Script {
  MANJA_SCRIPT(WheelNotes)
 public:
  engine::Ref<engine::GameObject> Back_Enable;
  std::vector<engine::Ref<engine::GameObject>> last_win;  // the caption and the amount
  engine::Ref<engine::GameObject> close_note;

  void Update() override;
};

}  // namespace manja::home
