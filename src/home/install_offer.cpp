/*
 * Polls the device every frame, so the row follows a change in whether installing is possible, and
 * exposes Install by name through the operation table.
 */
#include "home/install_offer.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace manja::home {

void Install_Offer::Update() {
  auto* row = Row.get();
  const bool offered = engine::platform().device().can_install();
  // Switches the row only when its state differs.
  if (row && row->active_self() != offered) row->set_active(offered);
}

void Install_Offer::Install() {
  engine::platform().device().install();
}

const engine::OpTable& Install_Offer::ops() const {
  static const engine::OpTable table = engine::OpTable{}.add("Install", &Install_Offer::Install);
  return table;
}

}  // namespace manja::home
