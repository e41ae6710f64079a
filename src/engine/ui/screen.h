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
  // The layout unit of minimum sizes: a 360 x 640 dp page fits the window. On phone shapes
  // the shorter side is 360 dp; a squarer window, whose layout is fitted by its longer side,
  // has smaller dp, so the sizes the rules ask for stay the sizes the layout can give.
  float dp() const {
    const auto [short_side, long_side] = std::minmax(width, height);
    return std::min(static_cast<float>(short_side) / 360.0f,
                    static_cast<float>(long_side) / 640.0f);
  }
};

// The live engine's screen, else one with the defaults.
Screen& screen();

}  // namespace manja::engine
