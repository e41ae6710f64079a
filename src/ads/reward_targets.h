#pragma once
// Where a paid rewarded video lands. The screens that pay live in modules built on top of
// this one, so the scene setup wires these; each tests its own target's instance and does
// nothing when it is absent. An unwired target pays nothing.
#include <functional>

namespace manja::ads {

struct RewardTargets {
  std::function<void(int coins)> give_money;  // the home screen's coin gain
  std::function<void()> skip_level;           // the level controller's skip
  std::function<void()> kite_video_done;      // one video towards the shop's kite on view
};

RewardTargets& reward_targets();

}  // namespace manja::ads
