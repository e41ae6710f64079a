#include "backends/desktop/gamepad_haptics.h"

namespace manja::desktop {

void GamepadHaptics::success() {
  recorder_.success();
  rumble(0.2f, 0.6f, 120);
}

void GamepadHaptics::failure() {
  recorder_.failure();
  rumble(0.9f, 0.4f, 400);
}

void GamepadHaptics::medium() {
  recorder_.medium();
  rumble(0.5f, 0.5f, 80);
}

}  // namespace manja::desktop
