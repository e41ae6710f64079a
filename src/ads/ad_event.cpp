/*
 * Forwards ad events to the analytics script while that script exists, dropping them otherwise,
 * and owns the single RewardTargets object, built on first use.
 */
#include "ads/ad_event.h"

#include <string>

#include "ads/reward_targets.h"
#include "analytics/game_analytics_init_script.h"

namespace manja::ads {

void report_ad_event(std::string_view name, std::string_view placement) {
  if (auto* front = analytics::GameAnalytics_INIT_Script::instance.get())
    front->Show_Tracking(std::string(name), std::string(placement));
}

RewardTargets& reward_targets() {
  static RewardTargets targets;
  return targets;
}

}  // namespace manja::ads
