/*
 * Gives each haptic event its own rumble, from an even 80 ms to a low-heavy 400 ms.
 */
#include "backends/desktop/gamepad_haptics.h"

namespace manja::desktop {

void GamepadHaptics::on_success() {
  rumble(0.2f, 0.6f, 120);
}

void GamepadHaptics::on_failure() {
  rumble(0.9f, 0.4f, 400);
}

void GamepadHaptics::on_medium() {
  rumble(0.5f, 0.5f, 80);
}

}  // namespace manja::desktop
