#pragma once
// The part of the window the gameplay interface leaves to the fight: the largest rectangle
// that no control or label covers (cues and markers placed over the view do not count), and
// the covering rectangles themselves. Window pixels from the bottom-left corner, y up. Shared
// by every script that frames, marks or labels the fight.
#include <vector>

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace manja::fight {

struct FightRoom {
  int width = 1, height = 1;  // the window
  engine::Rect area;          // the free rectangle
  std::vector<engine::Rect> covers;
  // Of those, the controls a player presses or drags (buttons, sliders, the joystick's base).
  std::vector<engine::Rect> controls;
  // The labels that stand on their own (a counter, the level bar's numbers), not a control's.
  std::vector<engine::Rect> labels;
  // Where each object placed over the view (a cue) was drawn, and its Transform's position
  // (what it had been moved by) then.
  struct Overlay {
    engine::Handle object;
    engine::Rect rect;
    engine::Vec3 moved;
  };
  std::vector<Overlay> overlays;
  float dp() const { return static_cast<float>(std::min(width, height)) / 360.0f; }
  // The area with `by` pixels taken off every side (never past its middle).
  engine::Rect inset(float by) const;
  // The last layout of an overlay object, if it was shown.
  const Overlay* overlay(engine::Handle object) const;
};

// This frame's room in the engine's world and window.
const FightRoom& fight_room();

}  // namespace manja::fight
