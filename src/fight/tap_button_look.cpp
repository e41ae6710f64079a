#include "fight/tap_button_look.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/transform.h"
#include "fight/kite_fly.h"

namespace manja::fight {

bool TapButtonLook::engaged() {
  return Kite_Fly::Kite_Patch == 1;
}

// Update sets the look and the meter this same frame; the size starts idle rather than
// shrinking in from the built one.
void TapButtonLook::Start() {
  if (!engaged()) transform()->set_local_scale({kIdleScale, kIdleScale, kIdleScale});
}

void TapButtonLook::Update() {
  const bool live = engaged();
  if (auto* l = look.get()) l->muted = !live;
  engine::set_shown(meter, live);
  // While engaged the button's pulse owns its size.
  if (live) return;
  const float s = transform()->local_scale().x;
  const float step = kScalePerSecond * engine::time().delta_time;
  const float next =
      s > kIdleScale ? std::max(kIdleScale, s - step) : std::min(kIdleScale, s + step);
  transform()->set_local_scale({next, next, next});
}

}  // namespace manja::fight
