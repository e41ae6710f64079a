#pragma once
// Haptics on a desktop: the gamepad's rumble motors, when one with motors is connected.
// Every pattern is also passed to the recording haptics, so the console still sees it.
#include <functional>

#include "platform/services.h"

typedef struct _SDL_GameController SDL_GameController;

namespace manja::sdl {

class RumbleHaptics : public platform::Haptics {
 public:
  using PadSource = std::function<SDL_GameController*()>;
  RumbleHaptics(platform::Haptics& recorder, PadSource pad)
      : recorder_(recorder), pad_(std::move(pad)) {}
  void success() override;
  void failure() override;
  void medium() override;

 private:
  void rumble(float low, float high, int ms);
  platform::Haptics& recorder_;
  PadSource pad_;
};

}  // namespace manja::sdl
