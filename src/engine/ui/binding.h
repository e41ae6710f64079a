#pragma once
// Which keys and pad controls drive an interface control, declared by the scene that builds
// it. Backends turn their own key codes into these and never learn what a control is for.
//   Hold   a button pressed while any of its keys is held (pull, let out)
//   Click  a button clicked when a key goes down (tap, pause, resume)
//   Step   a slider moved a step up by `keys`, down by `keys_down`, and by the mouse wheel
//          when `wheel` is set
//   Steer  a joystick deflected by direction keys and the pad's stick
// A control behind a modal dialog, hidden or not usable ignores its keys as it would a
// pointer; a hold still lets go with the key that began it.
#include <vector>

#include "engine/component.h"

namespace manja::engine {

enum class Key {
  None,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  J,
  L,
  P,
  S,
  W,
  Space,
  Plus,
  Minus,
  Escape,
  Back,  // a phone's back key
};

enum class PadButton { None, A, B, X, Y, Start, LeftTrigger, RightTrigger };

class Binding final : public Component {
  MANJA_COMPONENT(Binding)
 public:
  enum class Action { Hold, Click, Step, Steer };
  Action action = Action::Click;
  std::vector<Key> keys;
  std::vector<PadButton> pad;
  std::vector<Key> keys_down;  // Step: the keys that step down
  bool wheel = false;          // Step: the mouse wheel steps it
  float step = 0.05f;          // Step: fraction of the range per key press or wheel notch
  bool pad_stick = false;      // Steer: the left stick steers
  // Steer: the keys of each direction.
  std::vector<Key> left, right, up, down;

  bool has_key(Key k) const;
  bool has_pad(PadButton b) const;
};

}  // namespace manja::engine
