#pragma once
// A scrolling row: the shown children are laid out left to right from the list's left edge,
// `gap` canvas units apart, moved left by `offset`, and clipped to the list's rectangle. A
// drag across it or the mouse wheel over it scrolls; the offset stays within the row.
#include "engine/component.h"
#include "engine/object.h"

namespace manja::engine {

class ScrollList final : public Behaviour {
  MANJA_COMPONENT(ScrollList)
 public:
  float gap = 24;
  float offset = 0;  // canvas units
  float extent = 0;  // how far it can scroll, as last laid out
  // A child to bring whole into sight: the next layout scrolls just far enough, then lets
  // go, so the player's own scrolling is not undone.
  Handle follow;
  void scroll_by(float units);
};

}  // namespace manja::engine
