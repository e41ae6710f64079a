/*
 * Runs a string fight from first contact to verdict. OnTriggerEnter raises the shared
 * Kite_Fly::Kite_Patch flag and starts a timed routine, Patch_Button counts taps while the flag is
 * 1, and decide reads the count to choose whose kite is cut. The tap count and AI_Script are
 * single values, so contact with another opponent's string replaces both. Update mirrors the count
 * and the flag to the bar and the button.
 */
#include "fight/detect_patch.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "fight/kite_fly.h"
#include "fight/look_kite.h"
#include "fight/play_area.h"
#include "state/counters.h"
#include "state/one_shot_sound.h"
#include "state/pref_keys.h"

namespace manja::fight {

namespace keys = state;
using engine::prefs;

namespace {

// The opponent kite whose string volume this is: the AI_Kite its Look_Kite faces.
AI_Kite* opponent_of(engine::BoxCollider& string_volume) {
  // A missing Look_Kite, target or AI_Kite each ends in null, which the caller must check.
  auto* look = string_volume.game_object()->get_component<Look_Kite>();
  if (!look) return nullptr;
  auto* kite = look->Look_Obj.get();
  return kite ? kite->game_object()->get_component<AI_Kite>() : nullptr;
}

bool vibration_on() {
  return prefs().get_int(keys::kGameVibration) == 1;
}

}  // namespace

const engine::OpTable& Detect_Patch::ops() const {
  static const engine::OpTable table = engine::OpTable{}
                                           .add("Patch_Button", &Detect_Patch::Patch_Button)
                                           .add("Kaipoche_Sound", &Detect_Patch::Kaipoche_Sound)
                                           .add("Playercut_Sound", &Detect_Patch::Playercut_Sound);
  return table;
}

void Detect_Patch::Start() {
  Patch_Tap_Val = 0;
}

void Detect_Patch::Update() {
  MANJA_WIRED(Patch_FillBar)->set_fill_amount(Patch_Tap_Val / kTapsToCut);
  MANJA_WIRED(Patch_BT)->set_enabled(Kite_Fly::Kite_Patch == 1);
}

void Detect_Patch::Patch_Button() {
  if (Kite_Fly::Kite_Patch == 1) Patch_Tap_Val += 1;
}

void Detect_Patch::OnTriggerEnter(engine::BoxCollider& other) {
  if (PlayArea::IS_Comp_Fail || other.game_object()->tag() != kOpponentStringTag) return;
  // A string that leads to no opponent kite cannot be fought over; starting an engagement
  // without one would freeze every kite for good.
  AI_Kite* opponent = opponent_of(other);
  if (!opponent) {
    engine::debug_log_error("FIGHT: opponent string without a kite; contact ignored");
    return;
  }
  // The string already being fought, touched again as the strings shift against each other
  // (they are thin): still the same contact. Only another string restarts the count.
  if (running_ > 0 && opponent == AI_Script.get()) return;
  engine::debug_log("Patch Enter");
  // Tested before running_ goes up, or the first contact would already count as a second crossing.
  if (running_ > 0) crossed_again_ = true;
  Kite_Fly::Kite_Patch = 1;
  Patch_Tap_Val = 0;
  haptic_pulse();
  if (prefs().get_int(keys::kMLevelNo) <= 2)
    if (auto* level = PlayArea::instance.get()) level->_TAP_TAP_Info_Active();
  AI_Script = opponent;
  ++running_;
  start_routine(Patch_Timeline());
}

// One wait of 0.2 s and seven pulses 0.2 s apart put the verdict 1.6 s after contact.
engine::Routine Detect_Patch::Patch_Timeline() {
  co_await engine::seconds(kPulseSeconds);
  for (int i = 0; i < kPulses; ++i) {
    haptic_pulse();
    co_await engine::seconds(kPulseSeconds);
  }
  decide();
  // The flag stays up for this last 0.1 s, so taps still move the bar but come too late for the
  // verdict.
  co_await engine::seconds(0.1f);
  Kite_Fly::Kite_Patch = 0;
  Patch_Tap_Val = 0;
  if (--running_ == 0) crossed_again_ = false;
}

void Detect_Patch::decide() {
  // The count moves in whole taps, so "above 3" means four or more; three lose, except on level 1.
  const bool opponent_cut = Patch_Tap_Val > kTapsToCut - 1 || prefs().get_int(keys::kMLevelNo) == 1;
  if (!opponent_cut) {
    // The first recorded loss is kept; a later one does not overwrite its cause or tap count.
    if (loss_.cause == Loss::Cause::None)
      loss_ = {crossed_again_ ? Loss::Cause::Restarted : Loss::Cause::OutTapped,
               static_cast<int>(Patch_Tap_Val), static_cast<int>(kTapsToCut)};
    Kite_Fly::Cut_PlayerKite = 1;
    Playercut_Sound();
    if (vibration_on())
      if (auto* haptics = engine::platform().haptics()) haptics->failure();
    return;
  }
  // If the opponent is already gone, only its fall is skipped: the cut still counts and sounds.
  if (auto* opponent = AI_Script.get()) {
    opponent->Cut_AIKite = 1;
    engine::ensure_rigidbody(*opponent->game_object())->use_gravity = true;
  }
  // Spawners with Join_After_Cuts set wait on this count.
  PlayArea::Cut_Kites += 1;
  if (auto* level = PlayArea::instance.get()) level->_Increase_Money();
  Kaipoche_Sound();
  haptic_pulse();
  state::add_to_pref(prefs(), keys::kTotalCutKites, 1);
}

void Detect_Patch::haptic_pulse() {
  auto* haptics = engine::platform().haptics();
  if (!haptics) return;
  if (vibration_on())
    haptics->success();
  else
    haptics->medium();
}

void Detect_Patch::Kaipoche_Sound() {
  // KaipoChe is both switch and slot: while it is null nothing plays, even with clips in
  // All_Cut_Sound; otherwise a random clip from that list replaces it.
  if (!KaipoChe || state::one_shot_sound_playing()) return;
  if (!All_Cut_Sound.empty())
    KaipoChe = All_Cut_Sound[engine::random().range(0, static_cast<int>(All_Cut_Sound.size()))];
  state::play_one_shot_sound(KaipoChe);
}

void Detect_Patch::Playercut_Sound() {
  state::play_one_shot_sound(PlayerCut_Audio);
}

}  // namespace manja::fight
