// A save holding anything in any key: every key the game stores gets extreme, mistyped or
// arbitrary values (a mistyped one is read as the same number or kept aside at start), then
// the game runs its home screen, the shop (browsing, buying, a video
// kite's reward, selecting), the daily bonus and the wheel, and a whole level. The sanitizers
// catch any overflow or bad index on the way; a level must never take coins away, and no
// console line may escape as an exception.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/console/console.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"
#include "scenes/catalogue.h"
#include "state/pref_keys.h"

using manja::platform::PrefValue;
namespace state = manja::state;

namespace {

void check(bool ok, const std::string& what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what.c_str());
    abort();
  }
}

std::vector<std::string> all_keys() {
  std::vector<std::string> keys = {
      state::kMLevelNo,
      state::kMTotalCoins,
      state::kMTotalStar,
      state::kTotalCutKites,
      state::kSelectedKite,
      state::kSelectedReel,
      state::kSetVolumeValue,
      state::kGameVibration,
      state::kSelectedWeather,
      state::kSound,
      state::kMusic,
      state::kSelectedMode,
      state::kSelectedEnvironment,
      state::kChkLvlCount,
      state::kSelectedSkyId,
      state::kChkRateus,
      state::kRateDialogOpen,
      state::kRateUsClick,
      state::kRewardAdsType,
      state::kRewardValue,
      state::kChkAdsDelayCount,
      state::kPromoAdsDisplay,
      state::kFirsttimeSet,
      state::kIncValue,
      state::kAcceptDay,
      state::kTickVal,
      state::kTotalSpin,
      state::kRwdVideoCall,
      state::kVideoCompletedChk,
      state::kEnableTime,
      state::kFirstTimeSetLvlIndia1,
      state::kFirstTimeOpen,
      state::kChkHome,
  };
  for (int n = 0; n <= manja::scenes::catalogue::kKiteCount + 1; ++n) {
    keys.push_back(state::kite_buy_key(n));
    keys.push_back(state::kite_watch_video_key(n));
    keys.push_back(state::reel_buy_key(n));
  }
  return keys;
}

constexpr int32_t kInts[] = {
    INT_MIN, INT_MIN + 1, -100000, -2,     -1,           0,           1,      2, 3, 4, 5, 7, 10, 99,
    100,     150,         2500,    100000, INT_MAX - 60, INT_MAX - 1, INT_MAX};
constexpr float kFloats[] = {0, -0.0f, 0.7f, 1, -1, 100, 1e38f, -1e38f, INFINITY, -INFINITY, NAN};
const char* const kTexts[] = {"", "Monday", "Sunday", "100", "-1", "\x1b[2J", "day"};

// Three bytes a value: the key, its kind and a pick, or four more bytes of a raw int.
std::vector<std::pair<std::string, PrefValue>> decode(const uint8_t* data, size_t size) {
  static const std::vector<std::string> keys = all_keys();
  std::vector<std::pair<std::string, PrefValue>> out;
  for (size_t i = 0; i + 3 <= size;) {
    const std::string& key = keys[data[i] % keys.size()];
    const uint8_t kind = data[i + 1] % 4, pick = data[i + 2];
    i += 3;
    PrefValue v;
    if (kind == 0) {
      v = PrefValue::of_int(kInts[pick % std::size(kInts)]);
    } else if (kind == 1 && i + 4 <= size) {
      int32_t raw;
      std::memcpy(&raw, data + i, 4);
      i += 4;
      v = PrefValue::of_int(raw);
    } else if (kind == 2) {
      v = PrefValue::of_float(kFloats[pick % std::size(kFloats)]);
    } else {
      v = PrefValue::of_string(kTexts[pick % std::size(kTexts)]);
    }
    out.emplace_back(key, v);
  }
  return out;
}

// What a player does at home: the shop, buying, a video kite, the bonus and the wheel. The
// values are stored again after the first frames (kStoredAgain), over what the scenes set as
// they woke (the wheel's three spins), so that the grants of those frames meet them too.
constexpr const char* kStoredAgain = "";
const char* const kHomeVisit[] = {
    "clock 2026-03-02T10:00:00",
    "frames 2",
    kStoredAgain,
    "frames 3",
    "click DailyReward_Close",
    "click Shop_Open",
    "frames 1",
    "click Kite_Item_7",
    "call HomeScreen.Check_Reward_Success_AT_VideoDONE_For_KiteBUY",
    "click WatchVideo_Close",
    "click Kite_Item_8",
    "call HomeScreen.Kite_Buy_YES",
    "click _Face_BTN",
    "click K_NXT",
    "click Kite_Buy_Button",
    "click Kite_Buy_YES",
    "click Reel_Item_3",
    "frames 2",
    "click Shop_Close",
    "call FortuneWheelManager.TurnWheel",
    "wait 11",
    "click Back_Enable",
    "frames 2",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  manja::engine::set_log_echo(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto backend = std::make_unique<manja::platform::MemoryPrefBackend>();
  const auto values = decode(data, size);
  for (auto& [key, value] : values) backend->write(key, value);
  manja::app::GameHost host(std::move(backend), 7);
  {
    manja::app::console::Console cons(host);
    for (const char* line : kHomeVisit) {
      if (line == kStoredAgain) {
        for (auto& [key, value] : values) {
          if (value.type == manja::platform::PrefType::Int) host.prefs().set_int(key, value.i);
          if (value.type == manja::platform::PrefType::Float) host.prefs().set_float(key, value.f);
          if (value.type == manja::platform::PrefType::String)
            host.prefs().set_string(key, value.s);
        }
        continue;
      }
      std::ostringstream out;
      cons.execute(line, out);
      check(out.str().find("internal failure") == std::string::npos, line + out.str());
    }
  }
  const int64_t before = host.prefs().get_int(state::kMTotalCoins);
  manja::app::AutoplayBot bot(host, 1, 7);
  bot.play_level(60);
  const int64_t after = host.prefs().get_int(state::kMTotalCoins);
  check(after >= before,
        "a level took coins away: " + std::to_string(before) + " -> " + std::to_string(after));
  return 0;
}
