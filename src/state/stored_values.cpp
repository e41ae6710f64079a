/*
 * Holds the constant table behind questions about a stored key and answers them by searching it
 * row by row. A key meets its row literally or, where the row has a '#', by the number standing in
 * that place; the row then supplies the type and the range to clamp to. Nothing here touches the
 * save, and the table lives as long as the program, so pointers and spans into it stay valid.
 */
#include "state/stored_values.h"

#include <algorithm>
#include <array>

#include "state/pref_keys.h"

namespace manja::state {
namespace {

using platform::PrefType;
constexpr PrefType kInt = PrefType::Int;
// The upper end for rows that are bounded only from below.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// In the order the set-ups write their keys (the first-run block, the daily bonus).
constexpr std::array kTable{
    // Progress and wallet.
    StoredValue{kMLevelNo, kInt, 1, SetUpBy::FirstRun, 1, kMax},
    StoredValue{kSelectedKite, kInt, 1, SetUpBy::FirstRun, 1, kMax},
    StoredValue{kSelectedReel, kInt, 1, SetUpBy::FirstRun, 1, kMax},
    StoredValue{kSelectedWeather, kInt, 1, SetUpBy::FirstRun, 1, kMax},
    StoredValue{kSetVolumeValue, PrefType::Float, 0.7, SetUpBy::FirstRun},
    StoredValue{kGameVibration, kInt, 1, SetUpBy::FirstRun, 0, 1},
    StoredValue{"M_KITE_#_BUY", kInt, 1, SetUpBy::FirstRun, 0, 1},
    StoredValue{"M_REEL_#_BUY", kInt, 1, SetUpBy::FirstRun, 0, 1},
    StoredValue{kFirstTimeSetLvlIndia1, kInt, kMarkerDone, SetUpBy::FirstRun},
    StoredValue{kMTotalCoins, kInt, 100, SetUpBy::FirstRun},
    StoredValue{kMTotalStar, kInt, 0, SetUpBy::Nobody},
    StoredValue{kTotalCutKites, kInt, 0, SetUpBy::Nobody, 0, kMax},
    StoredValue{"M_KITE_#_WATCHVIDEO", kInt, 0, SetUpBy::Nobody, 0, kMax},
    // Settings.
    StoredValue{kSound, kInt},
    StoredValue{kMusic, kInt},
    StoredValue{kSelectedMode, kInt, 0, SetUpBy::Nobody, 0, 2},
    // Environment rotation in the gameplay scene.
    StoredValue{kSelectedEnvironment, kInt, 0, SetUpBy::Nobody, 0, kMax},
    StoredValue{kChkLvlCount, kInt, 0, SetUpBy::Nobody, 0, 4},
    StoredValue{kSelectedSkyId, kInt, 0, SetUpBy::Nobody, 0, kMax},
    // Rate prompt.
    StoredValue{kChkRateus, kInt, 0, SetUpBy::Nobody, 0, 2},
    StoredValue{kRateDialogOpen, kInt, 0, SetUpBy::Nobody, 0, 1},
    StoredValue{kRateUsClick, kInt},
    // Ads and rewards.
    StoredValue{kRewardAdsType, kInt, 0, SetUpBy::Nobody, 0, 3},
    StoredValue{kRewardValue, kInt, 0, SetUpBy::Nobody, 0, kMax},
    StoredValue{kChkAdsDelayCount, kInt, 0, SetUpBy::Nobody, 0, 1},
    StoredValue{kPromoAdsDisplay, kInt, 0, SetUpBy::Nobody, 0, 2},
    // Daily bonus and fortune wheel.
    StoredValue{kIncValue, kInt, 1, SetUpBy::DailyBonus, 1, 7},
    StoredValue{kFirsttimeSet, kInt, kMarkerDone, SetUpBy::DailyBonus},
    StoredValue{kAcceptDay, PrefType::String},
    StoredValue{kTickVal, kInt, 0, SetUpBy::Nobody, 0, 7},
    StoredValue{kTotalSpin, kInt, 0, SetUpBy::Nobody, 0, kMax},
    StoredValue{kRwdVideoCall, kInt, 0, SetUpBy::Nobody, 0, 1},
    StoredValue{kVideoCompletedChk, kInt, 0, SetUpBy::Nobody, 0, 1},
    StoredValue{kEnableTime, kInt, 0, SetUpBy::Nobody, 0, kMax},
    // First-run and visit markers.
    StoredValue{kFirstTimeOpen, kInt},
    StoredValue{kChkHome, kInt},
};

// "M_KITE_12_BUY" against "M_KITE_#_BUY": '#' takes a number from 1 on, no leading zero.
bool matches(std::string_view pattern, std::string_view key) {
  const size_t hash = pattern.find('#');
  if (hash == std::string_view::npos) return pattern == key;
  const std::string_view head = pattern.substr(0, hash), tail = pattern.substr(hash + 1);
  // The length test demands at least one character for the number and keeps head and tail from
  // sharing one: "M_KITE_BUY" starts with "M_KITE_" and ends with "_BUY", but its 10 characters
  // are fewer than the 12 needed.
  if (key.size() <= head.size() + tail.size() || !key.starts_with(head) || !key.ends_with(tail))
    return false;
  // For "M_KITE_12_BUY" this is 13 - 7 - 4 = 2 characters from position 7, "12".
  const std::string_view n = key.substr(head.size(), key.size() - head.size() - tail.size());
  // n is not empty here, so n[0] exists. Refusing a leading zero gives each member one spelling:
  // "M_KITE_01_BUY" is no key of the game.
  return n[0] != '0' &&
         std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::span<const StoredValue> stored_values() {
  return kTable;
}

// No key fits two rows, so the first match is the only one. The pattern itself, "M_KITE_#_BUY",
// finds nothing, because '#' is not a digit.
const StoredValue* stored_value(std::string_view key) {
  for (const StoredValue& v : kTable)
    if (matches(v.key, key)) return &v;
  return nullptr;
}

// A stored level of -3 becomes 1, and 9 under the level count key becomes 4. Rows without limits
// of their own span all of int32_t, so their values pass unchanged, as do those of unknown keys.
int32_t in_range(std::string_view key, int32_t v) {
  const StoredValue* s = stored_value(key);
  return s && s->type == PrefType::Int ? std::clamp(v, s->min, s->max) : v;
}

}  // namespace manja::state
