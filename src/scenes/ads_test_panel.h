#pragma once
// The developer's ads test panel (`--ads-test-panel`): banner show and hide, an interstitial,
// a rewarded video and the count of rewarded videos paid so far, over any scene.
#include "engine/world.h"

namespace manja::scenes {

// "AD_Function_Call" with its buttons "Show_Banner", "Hide_Banner", "Show_INS", "Show_RWD"
// and its label "RWD_TXT".
void add_ads_test_panel(engine::World& world);

}  // namespace manja::scenes
