/*
 * Creates the object that carries the ad script and ties a button's click to one of that script's
 * methods by name.
 */
#include "scenes/ad_buttons.h"

namespace manja::scenes {

namespace {
constexpr const char* kMoneyVideo = "ADS_Admob_Reward_Show";
}

ads::Call_ADS_Method* add_call_ads_method(engine::World& world) {
  return world.create("Call_ADS_Method")->add_component<ads::Call_ADS_Method>();
}

void wire_money_video(ads::Call_ADS_Method& ads, engine::Button& button) {
  button.on_click.add(&ads, kMoneyVideo);
}

}  // namespace manja::scenes
