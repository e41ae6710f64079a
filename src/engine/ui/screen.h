#pragma once
// The window the interface is laid out for, in pixels. The app writes it (window size,
// `--size`, the console's `size`); the ad layer writes `reserved` while a banner or MRec
// shows, so the scenes' controls are laid out clear of it from the next frame on.
#include <algorithm>

namespace manja::engine {

struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

struct Screen {
  int width = 1280;
  int height = 720;
  Insets safe_area;  // what the device keeps for itself (notches, rounded corners)
  Insets reserved;   // what ad views take while they show

  bool portrait() const { return height > width; }
  // The layout unit of minimum sizes: the shorter side is 360 dp.
  float dp() const { return static_cast<float>(std::min(width, height)) / 360.0f; }
};

// The live engine's screen, else one with the defaults.
Screen& screen();

}  // namespace manja::engine
