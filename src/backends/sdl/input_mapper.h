#pragma once
// Turns SDL events into what a player does, handed to the engine's UiInput: pointers (the
// mouse and every touch finger), keys, the mouse wheel and the gamepad. Which key drives
// which control is the scenes' business (engine/ui/binding.h); this only names the keys.
#include <SDL2/SDL_events.h>

#include "engine/engine.h"

typedef struct _SDL_GameController SDL_GameController;

namespace manja::sdl {

class InputMapper {
 public:
  explicit InputMapper(engine::Engine& engine) : engine_(engine) {}
  ~InputMapper();

  // The drawable size in pixels and the window size in points (they differ on high-DPI).
  void set_view(int pixel_w, int pixel_h, int window_w, int window_h);
  // Returns whether the event was taken.
  bool handle(const SDL_Event& e);
  // Once a frame before the engine steps: keyboard and stick to the bound controls.
  void update();
  // Whether the connected gamepad has rumble motors, and runs them (strengths in [0, 1]).
  bool has_rumble() const;
  void rumble(float low, float high, int ms);

 private:
  engine::Vec2 from_window(float x, float y) const;
  void trigger(bool right, Sint16 value);

  engine::Engine& engine_;
  SDL_GameController* pad_ = nullptr;
  engine::Vec2 stick_{0, 0};
  bool pull_trigger_ = false, loose_trigger_ = false;
  int pw_ = 1280, ph_ = 720, ww_ = 1280, wh_ = 720;
};

}  // namespace manja::sdl
