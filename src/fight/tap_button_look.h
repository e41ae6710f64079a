#pragma once
// The engagement's tap button looks inert outside an engagement (dimmed, shrunk) and comes
// up bright while one runs, when its pulse takes over the size; the engagement's meter shows
// only while one runs. Taps reach the button either way; what they count for is the
// engagement's rule.
#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/look.h"

namespace manja::fight {

class TapButtonLook final : public engine::Script {
  MANJA_SCRIPT(TapButtonLook)
 public:
  static constexpr float kIdleScale = 0.6f;
  static constexpr float kScalePerSecond = 2;

  engine::Ref<engine::Look> look;
  engine::Ref<engine::GameObject> meter;

  void Start() override;
  void Update() override;

  static bool engaged();
};

}  // namespace manja::fight
