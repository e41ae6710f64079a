// The gameplay scene's buttons and settings controls.
#include <utility>

#include "ads/aio_ads_manager.h"
#include "analytics/game_analytics_init_script.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "fight/play_area.h"
#include "state/counters.h"
#include "state/pref_keys.h"

namespace manja::fight {

namespace keys = state;
using engine::prefs;

namespace {
constexpr int kRewardSkipLevel = 2;

void load(std::string_view scene) {
  engine::scenes().load_scene(scene);
}
}  // namespace

// Mutes the master volume without touching the stored setting, which is what BT_Resume restores
// from.
void PlayArea::BT_Pause() {
  engine::audio::set_master_volume(0);
  engine::time().time_scale = 0;
  MANJA_WIRED(Pause_Can)->set_active(true);
}

void PlayArea::BT_Resume() {
  engine::time().time_scale = 1;
  MANJA_WIRED(Pause_Can)->set_active(false);
  // Sound_Volume stores every change, so a volume chosen during the pause is the one that comes
  // back; a setting of 0.8 plays at 0.4.
  engine::audio::set_master_volume(master_volume_for(prefs().get_float(keys::kSetVolumeValue)));
}

// Loads at once unless the prompt is armed (kRateDialogOpen is 1) and kRateUsClick is still 0.
// Otherwise it opens the prompt and loads nothing, so the press waits in held_by_rate_.
void PlayArea::rate_gate_then_load() {
  if (prefs().get_int(keys::kRateUsClick) != 0 || prefs().get_int(keys::kRateDialogOpen) != 1) {
    load("ZP_Loading");
    return;
  }
  Check_Rate_Dialog();
}

void PlayArea::BT_Restart() {
  // Stored before the gate, since the gate may open the prompt instead of loading and
  // Rate_Later_Go_On then needs to know which press to repeat.
  held_by_rate_ = &PlayArea::BT_Restart;
  rate_gate_then_load();
}
void PlayArea::BT_Next() {
  held_by_rate_ = &PlayArea::BT_Next;
  rate_gate_then_load();
}

// With no press held, as when Check_Rate_Dialog was called by itself, this does nothing. Otherwise
// the whole press runs again from its start, gate included.
void PlayArea::Rate_Later_Go_On() {
  // The prompt is disarmed by now, so the press it held passes the gate.
  if (auto held = std::exchange(held_by_rate_, nullptr)) (this->*held)();
}

void PlayArea::Check_Rate_Dialog() {
  if (prefs().get_int(keys::kRateUsClick) == 0 && prefs().get_int(keys::kRateDialogOpen) == 1) {
    MANJA_WIRED(Rate_Dialog)->set_active(true);
    // Disarms the prompt as soon as it is shown, whatever the player answers. It stays away until
    // Win_Sequence arms it again.
    prefs().set_int(keys::kRateDialogOpen, 0);
  }
}

void PlayArea::BT_HOME() {
  load("ZP_Home");
  // Asks for an interstitial on every press; the counter in Show_INS_ADS does not apply here.
  if (auto* facade = ads::AIO_Ads_Manager::instance.get()) facade->AIO_Show_INS();
}

void PlayArea::BT_WatchVideo_TO_SKIP_LVL() {
  prefs().set_int(keys::kRewardAdsType, kRewardSkipLevel);
  if (auto* facade = ads::AIO_Ads_Manager::instance.get()) facade->AIO_Show_RWD();
  if (auto* analytics = analytics::GameAnalytics_INIT_Script::instance.get())
    analytics->Show_Tracking("SKIP_RWD_CLICK", "SKIP_VIDEO_CLICK");
}

// Raises the stored level directly, with no result sequence: no coins or stars are paid, and the
// rate prompt is not consulted.
void PlayArea::BT_SKIP_LVL() {
  state::add_to_pref(prefs(), keys::kMLevelNo, 1);
  load("ZP_Loading");
}

void PlayArea::WatchVideo_TO_STAR_Inc() {
  prefs().set_int(keys::kRewardAdsType, kRewardSkipLevel);
  if (auto* facade = ads::AIO_Ads_Manager::instance.get()) facade->AIO_Show_RWD();
  if (auto* button = FreeStar_BT.get()) button->set_interactable(false);
}

void PlayArea::Sound_Volume() {
  const float value = MANJA_WIRED(Volume_Slider)->value();
  prefs().set_float(keys::kSetVolumeValue, value);
  engine::audio::set_master_volume(master_volume_for(value));
}

void PlayArea::Vibration_On_OFF() {
  const bool was_on = prefs().get_int(keys::kGameVibration) == 1;
  prefs().set_int(keys::kGameVibration, was_on ? 0 : 1);
  MANJA_WIRED(Vibrate_ON)->set_active(!was_on);
  MANJA_WIRED(Vibrate_Off)->set_active(was_on);
  // The buzz comes only on the change from off to on.
  if (!was_on) engine::platform().device().vibrate();
}

}  // namespace manja::fight
