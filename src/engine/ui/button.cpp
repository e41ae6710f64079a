/*
 * Each call checks usable() first, then press and release update pressed_ before their events, so
 * handlers read the new state.
 */
#include "engine/ui/button.h"

namespace manja::engine {

bool Button::click() {
  if (!usable()) return false;
  on_click.invoke();
  return true;
}

bool Button::press() {
  if (!usable()) return false;
  pressed_ = true;
  on_press.invoke();
  return true;
}

bool Button::release() {
  if (!usable()) return false;
  pressed_ = false;
  on_release.invoke();
  return true;
}

}  // namespace manja::engine
