#pragma once
// A control the player can use. It acts only when shown (enabled on an object active in
// the hierarchy) and interactable.
#include "engine/component.h"

namespace manja::engine {

class Selectable : public Behaviour {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool usable() const { return interactable_ && is_active_and_enabled(); }

 private:
  bool interactable_ = true;
};

}  // namespace manja::engine
