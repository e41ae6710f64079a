#pragma once
// What a player of the gameplay scene can see, and nothing more: where the strings and the
// kites at their ends are drawn (the camera's own projection), which strings glow, where
// edge markers are shown, whether the tap button is lit. Screen points are viewport units
// with x stretched by the aspect, so distances on screen are true to the eye.
#include <vector>

#include "engine/math.h"

namespace manja::engine {
class World;
}

namespace manja::app {

struct SeenString {
  engine::Vec2 hand, kite;  // the string's two ends: the flyer's hand, the kite
  bool in_front = false;    // both ends before the camera
  engine::Color colour;
  bool glowing = false;
};

struct Sight {
  float aspect = 16.0f / 9;
  bool has_own = false;
  SeenString own;  // the string of the player's colour
  std::vector<SeenString> opponents;
  std::vector<engine::Vec2> markers;  // edge markers shown
  bool tap_live = false;              // the tap button is lit for an engagement

  // The screen rectangle: 0..aspect across, 0..1 up.
  bool on_screen(engine::Vec2 p) const { return p.x >= 0 && p.x <= aspect && p.y >= 0 && p.y <= 1; }
};

Sight look(engine::World& world, engine::Color own_colour);

}  // namespace manja::app
