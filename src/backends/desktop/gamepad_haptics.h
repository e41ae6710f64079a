#pragma once
// Haptics on a desktop: a gamepad's rumble motors, run through the window's callback (the
// window owns the pad). Every pattern also goes to the recording haptics, so the console
// still sees it.
#include <functional>

#include "platform/services.h"

namespace manja::desktop {

class GamepadHaptics : public platform::Haptics {
 public:
  // Runs the motors at low and high frequency strengths in [0, 1] for ms milliseconds.
  using Rumble = std::function<void(float low, float high, int ms)>;

  GamepadHaptics(platform::Haptics& recorder, Rumble rumble)
      : recorder_(recorder), rumble_(std::move(rumble)) {}
  void success() override;
  void failure() override;
  void medium() override;

 private:
  void rumble(float low, float high, int ms) {
    if (rumble_) rumble_(low, high, ms);
  }
  platform::Haptics& recorder_;
  Rumble rumble_;
};

}  // namespace manja::desktop
