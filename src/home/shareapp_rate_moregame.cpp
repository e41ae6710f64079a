/*
 * Handles the share, rate and more-games buttons, which scene controls reach by name through
 * ops(). Each builds its address from the store host and the device's app identity at the moment
 * of the tap. Addresses to be opened are percent-encoded first, while the shared text carries the
 * store address as built.
 */
#include "home/shareapp_rate_moregame.h"

#include "build_settings.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "home/store_addresses.h"
#include "state/pref_keys.h"

namespace manja::home {

void ShareApp_Rate_MoreGame::BT_shareText_URL() {
  auto& device = engine::platform().device();
  auto identity = device.identity();
  // Kept in members so that last_subject() and last_body() can report the latest share.
  subject = identity.product_name;
  body = share_body(store_page_url(build::kStoreHost, identity.identifier));
  device.share(subject, body);
}

void ShareApp_Rate_MoreGame::BT_RateUS() {
  auto& device = engine::platform().device();
  device.open_url(
      address_for_opening(store_page_url(build::kStoreHost, device.identity().identifier)));
  // Set on the tap itself, whatever came of opening the store page.
  engine::prefs().set_int(state::kRateUsClick, 1);
}

void ShareApp_Rate_MoreGame::BT_MoreGame() {
  auto& device = engine::platform().device();
  device.open_url(
      address_for_opening(developer_page_url(build::kStoreHost, device.identity().company_name)));
}

const engine::OpTable& ShareApp_Rate_MoreGame::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("BT_shareText_URL", &ShareApp_Rate_MoreGame::BT_shareText_URL)
          .add("BT_RateUS", &ShareApp_Rate_MoreGame::BT_RateUS)
          .add("BT_MoreGame", &ShareApp_Rate_MoreGame::BT_MoreGame);
  return table;
}

}  // namespace manja::home
