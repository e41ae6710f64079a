/*
 * Forwards game events to the installed analytics SDK as ad or progression events. Start gets the
 * SDK initialised, directly or from the consent callback. The other methods keep no state and look
 * the SDK up through analytics_sdk() on each call, so a replaced SDK is picked up at once. Level
 * events carry a name built from the level number, and ad failure counts travel as banner ad
 * events with fixed names.
 */
#include "analytics/game_analytics_init_script.h"

#include "analytics/analytics_sdk.h"
#include "engine/persistent.h"

namespace manja::analytics {

namespace {

// Gives 12 as LEVEL_12. The analytics report reads the number back from this form to sort levels,
// so the prefix must match there.
std::string level_name(int val) {
  return "LEVEL_" + std::to_string(val);
}

}  // namespace

void GameAnalytics_INIT_Script::Awake() {
  engine::keep_first_copy(*this, instance);
}

void GameAnalytics_INIT_Script::Start() {
  if constexpr (runs_on_ios()) {
    // Whatever the player answers, the SDK starts.
    analytics_sdk().request_tracking_authorization(
        [](TrackingAuthorization) { analytics_sdk().initialize(); });
  } else {
    analytics_sdk().initialize();
  }
}

void GameAnalytics_INIT_Script::Show_Tracking(std::string name, std::string ID_String) {
  analytics_sdk().add_ad_event(AdAction::Clicked, AdType::Banner, name, ID_String);
}

void GameAnalytics_INIT_Script::Click_Tracking(std::string name, std::string ID_String) {
  analytics_sdk().add_ad_event(AdAction::Clicked, AdType::Banner, name, ID_String);
}

void GameAnalytics_INIT_Script::Click_Tracking_RWD_ADS(std::string name, std::string ID_String) {
  analytics_sdk().add_ad_event(AdAction::Clicked, AdType::RewardedVideo, name, ID_String);
}

void GameAnalytics_INIT_Script::ADS_FAil_Count(int val) {
  // Values other than 1 and 2 send nothing.
  if (val == 1)
    Show_Tracking("ADS_FAILCount_INS_ADS", "ADS_FAILCount_INS_ADS");
  else if (val == 2)
    Show_Tracking("ADS_FAILCount_RWD_ADS", "ADS_FAILCount_RWD_ADS");
}

void GameAnalytics_INIT_Script::LEVEL_START_Count(int val) {
  analytics_sdk().add_progression_event(ProgressionStatus::Start, level_name(val));
}

void GameAnalytics_INIT_Script::LEVEL_Comp_Count(int val, int score) {
  analytics_sdk().add_progression_event(ProgressionStatus::Complete, level_name(val), score);
}

void GameAnalytics_INIT_Script::LEVEL_FAIL_Count(int val) {
  analytics_sdk().add_progression_event(ProgressionStatus::Fail, level_name(val));
}

const engine::OpTable& GameAnalytics_INIT_Script::ops() const {
  // Built on the first call and shared by later ones; member pointers tie it to no object.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("ADS_FAil_Count", &GameAnalytics_INIT_Script::ADS_FAil_Count)
          .add("LEVEL_START_Count", &GameAnalytics_INIT_Script::LEVEL_START_Count)
          .add("LEVEL_FAIL_Count", &GameAnalytics_INIT_Script::LEVEL_FAIL_Count);
  return table;
}

}  // namespace manja::analytics
