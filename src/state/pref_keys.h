#pragma once
// Every preference key the game stores. The names and types are the save format: an
// installation that upgrades keeps its progress only while they stay exactly as they are.
// Each key's type, starting value and range are in the one table, stored_values.h.
#include <string>

namespace manja::state {

// Progress and wallet.
inline constexpr const char* kMLevelNo = "M_LEVEL_NO";
inline constexpr const char* kMTotalCoins = "M_TOTAL_COINS";
inline constexpr const char* kMTotalStar = "M_TOTAL_STAR";
inline constexpr const char* kTotalCutKites = "TotalCutKites";

// Ownership and selection.
inline constexpr const char* kSelectedKite = "SELECTED_KITE";
inline constexpr const char* kSelectedReel = "SELECTED_REEL";

// "M_KITE_<n>_BUY", "M_REEL_<n>_BUY", "M_KITE_<n>_WATCHVIDEO"; n counts from 1.
inline std::string kite_buy_key(int n) {
  return "M_KITE_" + std::to_string(n) + "_BUY";
}
inline std::string reel_buy_key(int n) {
  return "M_REEL_" + std::to_string(n) + "_BUY";
}
inline std::string kite_watch_video_key(int n) {
  return "M_KITE_" + std::to_string(n) + "_WATCHVIDEO";
}

// Settings.
inline constexpr const char* kSetVolumeValue = "Set_Volume_Value";
inline constexpr const char* kGameVibration = "GAME_VIBRATION";
inline constexpr const char* kSelectedWeather = "SelectedWeather";
inline constexpr const char* kSound = "SOUND";
inline constexpr const char* kMusic = "MUSIC";
inline constexpr const char* kSelectedMode = "SelectedMode";

// Environment rotation in the gameplay scene.
inline constexpr const char* kSelectedEnvironment = "SELECTED_ENVIRONMENT";
inline constexpr const char* kChkLvlCount = "CHK_LVL_COUNT";
inline constexpr const char* kSelectedSkyId = "SelectedSKY_ID";

// Rate prompt.
inline constexpr const char* kChkRateus = "CHK_RATEUS";
inline constexpr const char* kRateDialogOpen = "RateDialog_Open";
inline constexpr const char* kRateUsClick = "RateUS_Click";

// Ads and rewards.
inline constexpr const char* kRewardAdsType = "REWARD_ADS_TYPE";
inline constexpr const char* kRewardValue = "REWARD_VALUE";
inline constexpr const char* kChkAdsDelayCount = "CHK_ADS_DELAY_COUNT";
inline constexpr const char* kPromoAdsDisplay = "PROMO_ADS_DISPLAY";

// Daily bonus and fortune wheel.
inline constexpr const char* kFirsttimeSet = "FIRSTTIME_SET";
inline constexpr const char* kIncValue = "INC_VALUE";
inline constexpr const char* kAcceptDay = "ACCEPT_DAY";
inline constexpr const char* kTickVal = "TICK_VAL";
inline constexpr const char* kTotalSpin = "TOTAL_SPIN";
inline constexpr const char* kRwdVideoCall = "RWD_VIDEO_CALL";
inline constexpr const char* kVideoCompletedChk = "VIDEO_COMPLETED_CHK";
inline constexpr const char* kEnableTime = "ENABLE_TIME";

// First-run and visit markers.
inline constexpr const char* kFirstTimeSetLvlIndia1 = "FirstTime_Set_LVL_INDIA_1";
inline constexpr const char* kFirstTimeOpen = "FirstTime_Open";
inline constexpr const char* kChkHome = "CHK_HOME";

// Our own key, not one of the game's: the language the player chose ("en", "hi", "gu"),
// written at first start from the system's locale.
inline constexpr const char* kLanguage = "manja.language";

// Value of a marker that records a one-time set-up has run.
inline constexpr int kMarkerDone = 100;

}  // namespace manja::state
