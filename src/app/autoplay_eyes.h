#pragma once
// What a player of the gameplay scene can see, and nothing more: the parts of the strings
// (and the kites at their ends) that are drawn inside the window and not under a control
// (buttons, sliders, the joystick), which strings glow, the edge markers a player can see,
// whether the tap button is lit. A string wholly off screen or under the thumbs' controls is
// not seen at all. Screen points are viewport units with x stretched by the aspect, so
// distances on screen are true to the eye.
#include <optional>
#include <vector>

#include "engine/math.h"

namespace manja::engine {
class World;
}

namespace manja::app {

// A piece of a string seen whole: from `a` (nearer the flyer's hand) to `b`.
struct SeenPiece {
  engine::Vec2 a, b;
};

struct SeenString {
  std::vector<SeenPiece> pieces;     // the visible stretches, hand end first
  std::optional<engine::Vec2> kite;  // the kite at its end, when that is seen
  engine::Color colour;
  bool glowing = false;
  bool seen() const { return !pieces.empty() || kite.has_value(); }
};

struct Sight {
  float aspect = 16.0f / 9;
  bool has_own = false;
  SeenString own;                     // the string of the player's colour
  std::vector<SeenString> opponents;  // only those of which something is seen
  std::vector<engine::Vec2> markers;  // edge markers seen
  bool tap_live = false;              // the tap button is lit for an engagement

  // Where the player would put their own kite: where it is seen, else the kite end of the
  // last stretch of its string that is seen.
  std::optional<engine::Vec2> own_kite() const;
};

Sight look(engine::World& world, engine::Color own_colour);

}  // namespace manja::app
