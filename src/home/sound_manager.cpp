/*
 * Plays music and effects through audio sources and offers each sound as a named operation. Awake
 * keeps a single live manager and starts the menu loop; after that, menu music is controlled by
 * volume alone. Music and effects each obey their own stored setting, where 0 means on. Update
 * watches flags in the store for a finished spin video, grants the spin and starts the routine
 * that counts the cool-down.
 */
#include "home/sound_manager.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/persistent.h"
#include "engine/prefs.h"
#include "state/counters.h"
#include "state/pref_keys.h"

namespace manja::home {

using engine::prefs;

namespace {

// Seconds before the wheel's video button may be used again after a granted spin.
constexpr int kFreeSpinCoolDown = 150;

void set_volume(const engine::Ref<engine::AudioSource>& player, float volume) {
  if (player) player->set_volume(volume);
}

}  // namespace

void Sound_Manager::Awake() {
  // A later scene's copy stops here, before it can start a second menu loop.
  if (!engine::keep_first_copy(*this, instance)) return;
  // The menu music is never started by a script: it loops from the manager's creation.
  if (BG_Sound) {
    BG_Sound->loop = true;
    BG_Sound->play();
  }
}

void Sound_Manager::Start() {
  BG_Play();
  // Clears a wait left in the store, since no routine is running yet to count it down.
  prefs().set_int(state::kEnableTime, 0);
}

void Sound_Manager::Update() {
  // Each flag is cleared as soon as it is seen, so one finished video grants one spin although
  // this runs every frame.
  if (prefs().get_int(state::kVideoCompletedChk) != 1) return;
  prefs().set_int(state::kVideoCompletedChk, 0);
  if (prefs().get_int(state::kRwdVideoCall) != 1) return;
  prefs().set_int(state::kRwdVideoCall, 0);
  state::add_to_pref(prefs(), state::kTotalSpin, 1);
  prefs().set_int(state::kEnableTime, kFreeSpinCoolDown);
  start_routine(Enable_Delay());
}

// Counts the stored wait down once a second and ends on the tick that finds it used up: from 2 the
// ticks leave 1, then 0, and the third ends the routine. The value is read afresh each time, so a
// change made elsewhere in the store is respected.
engine::Routine Sound_Manager::Enable_Delay() {
  for (;;) {
    co_await engine::seconds(1);
    int left = prefs().get_int(state::kEnableTime);
    if (left <= 0) {
      prefs().set_int(state::kEnableTime, 0);
      co_return;
    }
    prefs().set_int(state::kEnableTime, state::saturating_add(left, -1));
  }
}

// Changes volumes only, so the menu loop goes on from wherever it has got to. It does not look at
// the music setting; callers that care must check it first.
void Sound_Manager::BG_Play() {
  set_volume(BG_Sound, 0.7f);
  set_volume(Playarea_BG, 0);
}

// Mutes the menu loop without stopping it, which is why BG_Play can bring it back by volume alone.
void Sound_Manager::BG_Stop() {
  set_volume(BG_Sound, 0);
}

void Sound_Manager::PlayareaBG_Sound() {
  // With music off, or no player or clip, only the menu music is muted. The test for an empty list
  // also protects the random index below.
  if (prefs().get_int(state::kMusic) == 0 && Playarea_BG && !Playarea_Clip.empty()) {
    int pick = engine::random().range(0, static_cast<int>(Playarea_Clip.size()));
    Playarea_BG->set_clip(Playarea_Clip[pick]);
    Playarea_BG->play();
    Playarea_BG->set_volume(0.3f);
  }
  BG_Stop();
}

// The setting is read on each call, so switching effects on or off applies from the next sound.
void Sound_Manager::effect(const engine::Ref<engine::AudioSource>& player) {
  if (prefs().get_int(state::kSound) == 0 && player) player->play();
}

void Sound_Manager::BT_CLICK_Sound() {
  effect(BT_Sound);
}
void Sound_Manager::Alert_Open_Sound() {
  effect(BT_Sound_2);
}
void Sound_Manager::BT_BUY_CLICK_Sound() {
  effect(BT_Buy_Sound);
}
void Sound_Manager::BT_Spin_CLICK_Sound() {
  effect(BT_SpinWheel);
}
void Sound_Manager::LVL_Complete_Sound() {
  effect(LVL_Complete);
}
void Sound_Manager::GameOver_Sound() {
  effect(GAME_OVER);
}
void Sound_Manager::PointCollect_Sound() {
  effect(POINT_Collect_S);
}
void Sound_Manager::Horn_Sound() {
  effect(Horn_S);
}
void Sound_Manager::ClockAlert_Sound() {
  effect(Clock);
}

bool Sound_Manager::play_on_live(std::string_view op) {
  auto* live = instance.get();
  if (!live) return false;
  // Looked up before the call so that a misspelt name in a scene is logged instead of passing
  // unnoticed.
  if (!live->ops().find(op)) {
    engine::debug_log_error("SOUND: the sound manager has no operation " + std::string(op));
    return false;
  }
  return live->call(op);
}

const engine::OpTable& Sound_Manager::ops() const {
  // These names are what callers pass to play_on_live as text, so a renamed entry breaks them at
  // run time, not at compile time.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("BG_Play", &Sound_Manager::BG_Play)
          .add("BG_Stop", &Sound_Manager::BG_Stop)
          .add("PlayareaBG_Sound", &Sound_Manager::PlayareaBG_Sound)
          .add("BT_CLICK_Sound", &Sound_Manager::BT_CLICK_Sound)
          .add("Alert_Open_Sound", &Sound_Manager::Alert_Open_Sound)
          .add("BT_BUY_CLICK_Sound", &Sound_Manager::BT_BUY_CLICK_Sound)
          .add("BT_Spin_CLICK_Sound", &Sound_Manager::BT_Spin_CLICK_Sound)
          .add("LVL_Complete_Sound", &Sound_Manager::LVL_Complete_Sound)
          .add("GameOver_Sound", &Sound_Manager::GameOver_Sound)
          .add("PointCollect_Sound", &Sound_Manager::PointCollect_Sound)
          .add("Horn_Sound", &Sound_Manager::Horn_Sound)
          .add("ClockAlert_Sound", &Sound_Manager::ClockAlert_Sound);
  return table;
}

}  // namespace manja::home
