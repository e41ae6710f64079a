/*
 * Polls the network in an endless routine started on enable, and opens or closes the canvas to
 * match.
 */
#include "home/check_internet_repeat.h"

#include "engine/engine.h"
#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::home {

void Check_Internet_Repeat::OnEnable() {
  start_routine(Wait_Check_NetConnection());
}

engine::Routine Check_Internet_Repeat::Wait_Check_NetConnection() {
  for (;;) {
    co_await engine::seconds(2);
    // The level is read again on each pass, so reaching level 3 takes effect without a restart.
    if (engine::prefs().get_int(state::kMLevelNo) >= 3 && NoNet_Canvas_Obj) {
      bool offline =
          engine::platform().network().reachability() == platform::Reachability::NotReachable;
      NoNet_Canvas_Obj->set_active(offline);
    }
  }
}

}  // namespace manja::home
