#pragma once
// The engagement's tap button looks inert outside an engagement (dimmed, shrunk) and comes
// up bright while one runs, when its pulse takes over the size. Taps reach the button
// either way; what they count for is the engagement's rule.
#include "engine/script.h"
#include "engine/ui/image.h"

namespace manja::fight {

class TapButtonLook final : public engine::Script {
  MANJA_SCRIPT(TapButtonLook)
 public:
  static constexpr float kIdleScale = 0.6f;
  static constexpr float kScalePerSecond = 2;
  static constexpr engine::Color kIdleColour{0.55f, 0.55f, 0.55f, 0.45f};
  static constexpr engine::Color kLiveColour{1, 1, 1, 1};

  engine::Ref<engine::Image> image;

  void Start() override;
  void Update() override;

  static bool engaged();
};

}  // namespace manja::fight
