#pragma once
// Whether a real window can be opened here. A display named by DISPLAY or WAYLAND_DISPLAY that
// does not answer must not leave the game waiting (nor running on SDL's offscreen stand-in
// with no window at all), so the first contact is made in a child process that is given up
// after a few seconds.
#include <string>

namespace manja::sdl {

struct DisplayCheck {
  enum class State { None, Dead, Ready } state = State::None;
  std::string why;  // for Dead: what the display did, with its name
};

inline constexpr double kDisplayWaitSeconds = 5;

// Ready also settles the video driver the window then opens with (SDL would otherwise fall
// back to one that draws nowhere).
DisplayCheck check_display(double wait_seconds = kDisplayWaitSeconds);

}  // namespace manja::sdl
