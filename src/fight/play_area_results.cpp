// The two result sequences, their jingles and the interstitial pacing that ends both.
#include <string>

#include "ads/aio_ads_manager.h"
#include "analytics/game_analytics_init_script.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "fight/play_area.h"
#include "state/counters.h"
#include "state/one_shot_sound.h"
#include "state/pref_keys.h"

namespace manja::fight {

namespace keys = state;
using engine::prefs;
using engine::random;

namespace {
constexpr float kDuckedMusicVolume = 0.05f;
}

engine::Routine PlayArea::Loss_Sequence() {
  co_await engine::seconds(2);
  const int stars = prefs().get_int(keys::kMTotalStar);
  MANJA_WIRED(F_Cur_Star_TXT)->set_text(std::to_string(stars));
  // Draws 1 or 2, but levels below 3 and totals of 4 or less lose nothing. The smallest total that
  // can lose is 5, which falls to 4 or 3, so a loss never takes the stars below zero.
  int lost = random().range(1, 3);
  if (prefs().get_int(keys::kMLevelNo) < 3 || stars <= 4) lost = 0;
  // ResultsWords reads the last number back out of this text, so the count has to stay the last
  // number in it.
  MANJA_WIRED(F_Result_S_TXT)->set_text("- " + std::to_string(lost));
  prefs().set_int(keys::kMTotalStar, state::saturating_add(stars, -lost));
  if (auto* analytics = analytics::GameAnalytics_INIT_Script::instance.get())
    analytics->LEVEL_FAIL_Count(prefs().get_int(keys::kMLevelNo));
  MANJA_WIRED(GameOver_Can)->set_active(true);
  GameOver_Sound();
  co_await engine::seconds(1);
  Show_INS_ADS();
}

engine::Routine PlayArea::Win_Sequence() {
  co_await engine::seconds(2);
  // Read after the two-second wait, so cuts that land during it count towards the reward.
  const int cuts = static_cast<int>(Cut_Kites);
  // One draw of 100 to 124 is multiplied by the cuts: a draw of 110 with 3 cuts pays 330.
  const int coins = random().range(100, 125) * cuts;
  MANJA_WIRED(LVL_EarnCoin_TXT)->set_text("Reward : " + std::to_string(coins));
  state::add_to_pref(prefs(), keys::kMTotalCoins, coins);
  const int level = prefs().get_int(keys::kMLevelNo);
  if (auto* analytics = analytics::GameAnalytics_INIT_Script::instance.get())
    analytics->LEVEL_Comp_Count(level, cuts);

  const int stars = prefs().get_int(keys::kMTotalStar);
  MANJA_WIRED(C_Cur_Star_TXT)->set_text(std::to_string(stars));
  // The usual gain is 1 to 3 stars; levels up to 2 give a fixed 3, and levels from 21 on give 2 to
  // 4.
  int gained = random().range(1, 4);
  if (level <= 2)
    gained = 3;
  else if (level >= 21)
    gained = random().range(2, 5);
  MANJA_WIRED(C_Result_S_TXT)->set_text("+ " + std::to_string(gained));
  prefs().set_int(keys::kMTotalStar, state::saturating_add(stars, gained));

  MANJA_WIRED(LevelUP_Can)->set_active(true);
  LVL_UP_Sound();
  // Stored only after the analytics and the star rules have used the level just won; loading the
  // scene from here on plays the next one.
  prefs().set_int(keys::kMLevelNo, state::saturating_add(level, 1));

  // Starting from 0, two wins raise the counter to 2 and the third arms the rate prompt and resets
  // it, so the prompt is armed on every third win.
  const int rate = prefs().get_int(keys::kChkRateus);
  if (rate > 1) {
    prefs().set_int(keys::kChkRateus, 0);
    prefs().set_int(keys::kRateDialogOpen, 1);
  } else {
    prefs().set_int(keys::kChkRateus, state::saturating_add(rate, 1));
  }

  // The counter climbs from 0 to 4 over four wins, and the fifth flips the environment and starts
  // the count again. Any stored environment other than 0 turns into 0.
  const int won_since_toggle = prefs().get_int(keys::kChkLvlCount);
  if (won_since_toggle > 3) {
    prefs().set_int(keys::kChkLvlCount, 0);
    const int env = prefs().get_int(keys::kSelectedEnvironment);
    prefs().set_int(keys::kSelectedEnvironment, env == 0 ? 1 : 0);
  } else {
    prefs().set_int(keys::kChkLvlCount, state::saturating_add(won_since_toggle, 1));
  }

  co_await engine::seconds(1);
  Show_INS_ADS();
}

// Wins and losses share this counter: the first call only raises it to 1, the second resets it and
// asks for the ad, so every second result shows one.
void PlayArea::Show_INS_ADS() {
  const int count = prefs().get_int(keys::kChkAdsDelayCount);
  if (count < 1) {
    prefs().set_int(keys::kChkAdsDelayCount, state::saturating_add(count, 1));
    return;
  }
  prefs().set_int(keys::kChkAdsDelayCount, 0);
  if (auto* facade = ads::AIO_Ads_Manager::instance.get()) facade->AIO_Show_INS();
}

// The music is turned down only if the jingle really started; otherwise it keeps its volume.
void PlayArea::GameOver_Sound() {
  if (state::play_one_shot_sound(Gameover_audio))
    MANJA_WIRED(Gameplay_Audio)->set_volume(kDuckedMusicVolume);
}

void PlayArea::LVL_UP_Sound() {
  // An unset LevelUp_audio silences the win even when All_WinMusic has clips. When there are some,
  // the drawn clip replaces LevelUp_audio itself.
  if (!LevelUp_audio || state::one_shot_sound_playing()) return;
  if (!All_WinMusic.empty())
    LevelUp_audio = All_WinMusic[random().range(0, static_cast<int>(All_WinMusic.size()))];
  if (state::play_one_shot_sound(LevelUp_audio))
    MANJA_WIRED(Gameplay_Audio)->set_volume(kDuckedMusicVolume);
}

void PlayArea::Gameplay_Go_sound() {
  state::play_one_shot_sound(gogoSound);
}

}  // namespace manja::fight
