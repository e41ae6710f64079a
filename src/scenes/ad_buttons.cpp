#include "scenes/ad_buttons.h"

#include "engine/transform.h"
#include "engine/ui/button.h"

namespace manja::scenes {

namespace {
constexpr const char* kMoneyVideo = "ADS_Admob_Reward_Show";
}

ads::Call_ADS_Method* add_call_ads_method(engine::World& world) {
  return world.create("Call_ADS_Method")->add_component<ads::Call_ADS_Method>();
}

bool wire_money_video(ads::Call_ADS_Method& ads, engine::GameObject& dialog) {
  auto* found = dialog.transform()->find(kMoneyVideo);
  auto* button = found ? found->game_object()->get_component<engine::Button>() : nullptr;
  if (!button) return false;
  button->on_click.add(&ads, kMoneyVideo);
  return true;
}

}  // namespace manja::scenes
