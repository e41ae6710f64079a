#pragma once
// Makes a hold button move the wanted string length: while the button is held, the length
// slider slides steadily its way (the whole range in range_seconds) and the kite's own
// slider rule flies the kite after it. A hold starts from the string's current length, so it
// acts at once even when the slider was left far the other way. The button keeps its own
// press and release handlers.
#include "engine/script.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "fight/kite_fly.h"

namespace manja::fight {

class LengthHold final : public engine::Script {
  MANJA_SCRIPT(LengthHold)
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Slider> slider;
  engine::Ref<Kite_Fly> kite;
  float direction = 1;  // +1 lets the string out, -1 pulls it in
  float range_seconds = 4;

  void Update() override;

 private:
  bool held_ = false;
};

}  // namespace manja::fight
