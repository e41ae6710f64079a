/*
 * Adds a rate button to a given dialog with two click listeners: one calls the store script made
 * here, the other hides the dialog.
 */
#include "scenes/rate_button.h"

#include "home/shareapp_rate_moregame.h"
#include "scenes/overlay_widgets.h"

namespace manja::scenes {

void add_rate_button(engine::World& world, engine::GameObject& rate_dialog) {
  auto* store =
      world.create("ShareApp_Rate_MoreGame")->add_component<home::ShareApp_Rate_MoreGame>();
  auto* rate = overlay::button(world, "BT_RateUS", &rate_dialog, {0.5f, 0.5f}, {0, 0}, {320, 100},
                               "Rate now");
  rate->on_click.add(store, "BT_RateUS");
  // A Ref, not a bare pointer: the listener checks it at click time and does nothing if the dialog
  // is gone.
  engine::Ref<engine::GameObject> dialog = &rate_dialog;
  rate->on_click.add([dialog] {
    if (auto* d = dialog.get()) d->set_active(false);
  });
}

}  // namespace manja::scenes
