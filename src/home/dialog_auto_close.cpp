/*
 * Starts a routine whenever the object is enabled, which deactivates that same object after a
 * delay.
 */
#include "home/dialog_auto_close.h"

#include "engine/game_object.h"

namespace manja::home {

void Dialog_Auto_Close::OnEnable() {
  start_routine(Wait_For_Close_ADS_Dialog());
}

engine::Routine Dialog_Auto_Close::Wait_For_Close_ADS_Dialog() {
  co_await engine::seconds(1.5f);
  game_object()->set_active(false);
}

}  // namespace manja::home
