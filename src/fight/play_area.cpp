/*
 * Sets a gameplay level up, measures the cuts against the target and starts the result sequence.
 * Awake publishes the instance, Start resets the shared statics and applies the stored settings,
 * and Update polls those statics for the end of the level. Preferences carry level, coins and
 * settings from scene to scene, while hints and delayed payments run as routines.
 */
#include "fight/play_area.h"

#include <algorithm>
#include <string>

#include "ads/aio_ads_manager.h"
#include "analytics/game_analytics_init_script.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/render_settings.h"
#include "engine/time.h"
#include "state/counters.h"
#include "state/pref_keys.h"
#include "util/format_relate.h"

namespace manja::fight {

namespace keys = state;
using engine::prefs;
using engine::random;

float master_volume_for(float setting) {
  return setting * 0.5f;
}

const float* PlayArea::target_for_level(const std::vector<float>& targets, int level) {
  if (targets.empty()) return nullptr;
  const int count = static_cast<int>(targets.size());
  // With three targets, level 5 clamps to 3 and reads index 2, and level 0 clamps to 1 and reads
  // index 0. The pointer aims into the caller's vector, so it holds only while that vector is left
  // unchanged.
  return &targets[std::clamp(level, 1, count) - 1];
}

const engine::OpTable& PlayArea::ops() const {
  // Built on the first call and shared by every instance after that. Each string has to match the
  // name its callers use for the method.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("_TAP_TAP_Info_Active", &PlayArea::_TAP_TAP_Info_Active)
          .add("_Increase_Money", &PlayArea::_Increase_Money)
          .add("GameOver_Sound", &PlayArea::GameOver_Sound)
          .add("LVL_UP_Sound", &PlayArea::LVL_UP_Sound)
          .add("Gameplay_Go_sound", &PlayArea::Gameplay_Go_sound)
          .add("Show_INS_ADS", &PlayArea::Show_INS_ADS)
          .add("BT_Pause", &PlayArea::BT_Pause)
          .add("BT_Resume", &PlayArea::BT_Resume)
          .add("BT_Restart", &PlayArea::BT_Restart)
          .add("BT_Next", &PlayArea::BT_Next)
          .add("Check_Rate_Dialog", &PlayArea::Check_Rate_Dialog)
          .add("Rate_Later_Go_On", &PlayArea::Rate_Later_Go_On)
          .add("BT_HOME", &PlayArea::BT_HOME)
          .add("BT_WatchVideo_TO_SKIP_LVL", &PlayArea::BT_WatchVideo_TO_SKIP_LVL)
          .add("BT_SKIP_LVL", &PlayArea::BT_SKIP_LVL)
          .add("WatchVideo_TO_STAR_Inc", &PlayArea::WatchVideo_TO_STAR_Inc)
          .add("Sound_Volume", &PlayArea::Sound_Volume)
          .add("Vibration_On_OFF", &PlayArea::Vibration_On_OFF);
  return table;
}

void PlayArea::Awake() {
  instance = this;
}

void PlayArea::Start() {
  auto& time = engine::time();
  // BT_Pause leaves the time scale at 0 until BT_Resume, so a level entered straight from a pause
  // needs it put back to 1.
  time.time_scale = 1;
  time.target_frame_rate = 60;

  ads::hide_loading_ads();

  const int sky_count = static_cast<int>(All_Sky.size());
  const int sky_id = prefs().get_int(keys::kSelectedSkyId);
  // Steps the stored id round the table: with four skies it goes 0, 1, 2, 3 and back to 0. The sky
  // shown below is chosen by the weather, not by this id.
  prefs().set_int(keys::kSelectedSkyId,
                  sky_id < sky_count - 1 ? state::saturating_add(sky_id, 1) : 0);

  // A weather outside the table (a save never set up) shows the first sky.
  if (sky_count > 0) {
    const int weather = prefs().get_int(keys::kSelectedWeather);
    engine::render_settings().skybox = All_Sky[std::clamp(weather, 1, sky_count) - 1];
  }

  if (!All_GameplayBG.empty()) {
    const int track = random().range(0, static_cast<int>(All_GameplayBG.size()));
    MANJA_WIRED(Gameplay_Audio)->set_clip(All_GameplayBG[track]);
    MANJA_WIRED(Gameplay_Audio)->play();
  }

  // Has to come before the first Update: an IS_Gameover still at 1 from the last level would start
  // the loss sequence at once.
  state::reset_level_statics();

  LVL_NO = prefs().get_int(keys::kMLevelNo);
  MANJA_WIRED(Current_Level_TXT)->set_text(std::to_string(LVL_NO));
  // Widened to 64 bits first, so that adding 1 to the largest int does not overflow.
  MANJA_WIRED(Next_Level_TXT)->set_text(std::to_string(static_cast<int64_t>(LVL_NO) + 1));

  const float volume = prefs().get_float(keys::kSetVolumeValue);
  engine::audio::set_master_volume(master_volume_for(volume));
  MANJA_WIRED(Volume_Slider)->set_value(volume);

  const bool vibration = prefs().get_int(keys::kGameVibration) != 0;
  MANJA_WIRED(Vibrate_ON)->set_active(vibration);
  MANJA_WIRED(Vibrate_Off)->set_active(!vibration);

  if (!DayNight_Obj.empty()) {
    for (auto& set : DayNight_Obj) set->set_active(false);
    const int count = static_cast<int>(DayNight_Obj.size());
    int shown = prefs().get_int(keys::kSelectedEnvironment);
    // A stored choice outside the table gives a random set for this level only; the draw is not
    // saved.
    if (shown >= count || shown < 0) shown = random().range(0, count);
    MANJA_WIRED(DayNight_Obj[shown])->set_active(true);
  }

  if (auto* facade = ads::AIO_Ads_Manager::instance.get()) facade->AIO_Show_Banner();

  start_routine(Start_Hints());

  if (auto* analytics = analytics::GameAnalytics_INIT_Script::instance.get())
    analytics->LEVEL_START_Count(prefs().get_int(keys::kMLevelNo));
}

// Relies on LVL_NO, which Start reads before it starts this routine. Level 1 shows two hints and
// other levels one; they stay for 4 seconds up to level 2 and for 2 seconds after that.
engine::Routine PlayArea::Start_Hints() {
  if (LVL_NO == 1) MANJA_WIRED(T_Info_Obj1)->set_active(true);
  MANJA_WIRED(T_Info_Obj2)->set_active(true);
  co_await engine::seconds(LVL_NO <= 2 ? 4.0f : 2.0f);
  MANJA_WIRED(T_Info_Obj1)->set_active(false);
  MANJA_WIRED(T_Info_Obj2)->set_active(false);
}

void PlayArea::Update() {
  // Win_Sequence stores the next level while this scene still runs, so from then on the bar is
  // measured against the next level's target. IS_Comp_Fail is already true by then and keeps a
  // second result out.
  LVL_NO = prefs().get_int(keys::kMLevelNo);
  if (const float* target = target_for_level(LVL_Kite_Target, LVL_NO))
    MANJA_WIRED(Target_FillBar)->set_fill_amount(Cut_Kites / *target);

  // Checked in this order: a loss in the same frame as a full bar wins over it.
  if (IS_Gameover == 1 && !IS_Comp_Fail) {
    // Set before the routine starts, because the sequence waits two seconds and the following
    // frames would otherwise start it again.
    IS_Comp_Fail = true;
    start_routine(Loss_Sequence());
  }
  // Lets the level end as a win through the shared flag, even when the bar is not full.
  if (IS_LVLComplete == 1 && !IS_Comp_Fail) {
    IS_Comp_Fail = true;
    start_routine(Win_Sequence());
  }
  if (Target_FillBar->fill_amount() >= 1.0f && !IS_Comp_Fail) {
    IS_Comp_Fail = true;
    start_routine(Win_Sequence());
  }

  // Shows the coin total, whatever the label's name suggests.
  MANJA_WIRED(Cur_Star_TXT)
      ->set_text(Utility::FormatRelate::ValueToString(prefs().get_int(keys::kMTotalCoins)));
}

void PlayArea::_TAP_TAP_Info_Active() {
  MANJA_WIRED(T_Info_Obj3)->set_active(true);
  start_routine(Hide_Tap_Info());
}

engine::Routine PlayArea::Hide_Tap_Info() {
  co_await engine::seconds(2);
  MANJA_WIRED(T_Info_Obj3)->set_active(false);
}

// Pays a random 50 to 59 coins plus the level, so a cut at level 7 earns 57 to 66. The label shows
// the amount at once; the wallet receives it a second later.
void PlayArea::_Increase_Money() {
  LVL_NO = prefs().get_int(keys::kMLevelNo);
  // A stored level below 1 pays as level 1 would: a cut never costs coins.
  const int amount = state::saturating_add(random().range(50, 60), state::level_in_range(LVL_NO));
  if (auto* effect = coin_effect_Obj.get()) effect->play();
  if (auto* label = Money_Inc_Anim_TXT_Obj.get()) {
    if (auto* text = label->get_component<engine::Text>())
      text->set_text("+" + std::to_string(amount));
    label->set_active(true);
  }
  start_routine(Add_Coins_Later(amount));
}

engine::Routine PlayArea::Add_Coins_Later(int amount) {
  co_await engine::seconds(1);
  state::add_to_pref(prefs(), keys::kMTotalCoins, amount);
}

}  // namespace manja::fight
