#pragma once
// A button. on_click fires on a click; on_press and on_release on pointer down and up
// (the hold buttons). None fires while the button is not usable.
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace manja::engine {

class Button final : public Selectable {
  MANJA_COMPONENT(Button)
 public:
  Event on_click;
  Event on_press;
  Event on_release;

  // Each returns whether the button was usable (and its event fired).
  bool click();
  bool press();
  bool release();
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace manja::engine
