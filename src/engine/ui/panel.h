#pragma once
// A dialog or panel: a card drawn behind its children. A modal one dims everything drawn
// before it (lower canvases included) and takes every pointer that misses its own controls,
// so nothing behind it can be used. The back key clicks `close` of the topmost shown modal
// panel, when that control is shown and usable (a dialog the rules keep open has none, or
// hides it).
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"

namespace manja::engine {

class Panel final : public Behaviour {
  MANJA_COMPONENT(Panel)
 public:
  bool modal = true;
  // Draws the card on the object's own rectangle; off for a modal layer with no card (a
  // full-screen shop keeps its own background).
  bool card = true;
  Ref<Button> close;
};

}  // namespace manja::engine
