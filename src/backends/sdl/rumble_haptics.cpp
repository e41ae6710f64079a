/*
 * Sends each haptic pattern to the recorder first and then to the gamepad's two motors, asking the
 * pad source again on every call, so a null pad just means no rumble.
 */
#include "backends/sdl/rumble_haptics.h"

#include <SDL2/SDL.h>

namespace manja::sdl {

void RumbleHaptics::rumble(float low, float high, int ms) {
  if (SDL_GameController* pad = pad_ ? pad_() : nullptr)
    SDL_GameControllerRumble(pad, static_cast<Uint16>(low * 0xffff),
                             static_cast<Uint16>(high * 0xffff), static_cast<Uint32>(ms));
}

void RumbleHaptics::success() {
  recorder_.success();
  rumble(0.2f, 0.6f, 120);
}

void RumbleHaptics::failure() {
  recorder_.failure();
  rumble(0.9f, 0.4f, 400);
}

void RumbleHaptics::medium() {
  recorder_.medium();
  rumble(0.5f, 0.5f, 80);
}

}  // namespace manja::sdl
