#pragma once
// The ad button script of a screen: its screen asks for a banner as it opens, and its
// money-video button asks for a rewarded video of the coin kind and reports the click.
#include "ads/call_ads_method.h"
#include "engine/ui/button.h"
#include "engine/world.h"

namespace manja::scenes {

// "Call_ADS_Method", on a root object of its own so the banner request comes as the
// screen opens, whatever is shown.
ads::Call_ADS_Method* add_call_ads_method(engine::World& world);
// Binds the short-wallet dialog's money-video button ("ADS_Admob_Reward_Show") to `ads`.
void wire_money_video(ads::Call_ADS_Method& ads, engine::Button& button);

}  // namespace manja::scenes
