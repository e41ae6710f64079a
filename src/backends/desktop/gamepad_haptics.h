#pragma once
// Haptics on a desktop: a gamepad's rumble motors, run through the window's callback (the
// window owns the pad). Every pattern also goes to the recording haptics, so the console
// still sees it.
#include <functional>

#include "platform/services.h"

namespace manja::desktop {

class GamepadHaptics : public platform::HapticsInFront {
 public:
  // Runs the motors at low and high frequency strengths in [0, 1] for ms milliseconds.
  using Rumble = std::function<void(float low, float high, int ms)>;

  GamepadHaptics(platform::Haptics& recorder, Rumble rumble)
      : HapticsInFront(recorder), rumble_(std::move(rumble)) {}

 private:
  void on_success() override;
  void on_failure() override;
  void on_medium() override;
  void rumble(float low, float high, int ms) {
    if (rumble_) rumble_(low, high, ms);
  }
  Rumble rumble_;
};

}  // namespace manja::desktop
