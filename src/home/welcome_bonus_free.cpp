/*
 * Claims the daily bonus on start when it is due and opens the wheel canvas, with a short routine
 * finishing the hand-over. The day counter and the last accepted weekday live in the preferences;
 * the members are copies that refresh() renews each frame. A claim writes only the preferences, so
 * due() sees its effect after the next refresh.
 */
#include "home/welcome_bonus_free.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "home/bonus_cycle.h"
#include "state/first_run.h"
#include "state/pref_keys.h"

namespace manja::home {

using engine::prefs;

namespace {

std::string today_name() {
  return platform::weekday_name(engine::platform().clock().now());
}

}  // namespace

bool Welcome_Bonus_FREE::due() const {
  return bonus_due(Increse_Val, Current_Day, Accept_Day);
}

void Welcome_Bonus_FREE::refresh() {
  Current_Day = today_name();
  Accept_Day = prefs().get_string(state::kAcceptDay);
  Increse_Val = prefs().get_int(state::kIncValue);
}

void Welcome_Bonus_FREE::Start() {
  auto now = engine::platform().clock().now();
  Current_Day = platform::weekday_name(now);
  Accept_Day = prefs().get_string(state::kAcceptDay);
  engine::debug_log("Current Day :" + Current_Day);
  engine::debug_log("Current Date :" + platform::short_date(now));
  state::init_daily_bonus(prefs());
  // Read after init_daily_bonus so that a value it stores is the one used here.
  Increse_Val = prefs().get_int(state::kIncValue);
  if (due()) {
    BT_RewardAccept();
    if (Spin_Canvas) Spin_Canvas->set_active(true);
  } else if (Spin_Canvas) {
    Spin_Canvas->set_active(false);
  }
  // Drawn after a possible claim, yet in time for it: the claim's routine waits 0.1 seconds before
  // it writes the label, so it shows this value and not the initial 500.
  _xpRewardValue = engine::random().range(30, 80);
  if (Reward_Value_TXT) Reward_Value_TXT->set_text(std::to_string(_xpRewardValue));
}

void Welcome_Bonus_FREE::Update() {
  refresh();
  if (!CLIMB_BT) return;
  // The button follows due() every frame, so it reacts to a claim or a change of weekday while the
  // screen stays open.
  if (auto* button = CLIMB_BT->get_component<engine::Button>()) button->set_interactable(due());
}

void Welcome_Bonus_FREE::BT_RewardAccept() {
  if (Collect_audio) Collect_audio->play();
  if (Coin_Particle) Coin_Particle->play();
  // Increse_Val itself stays unchanged here, so kTickVal below records the day being claimed while
  // kIncValue already holds the next one: claiming day 3 stores 3 as the tick.
  prefs().set_int(state::kIncValue, next_bonus_day(Increse_Val));
  prefs().set_string(state::kAcceptDay, today_name());
  prefs().set_int(state::kTickVal, Increse_Val);
  // Sets the count rather than adding to it, so unused spins do not pile up.
  prefs().set_int(state::kTotalSpin, 1);
  start_routine(WaitClose_Dialog());
}

engine::Routine Welcome_Bonus_FREE::WaitClose_Dialog() {
  co_await engine::seconds(0.1f);
  if (DailyReward_Canvas) DailyReward_Canvas->set_active(false);
  if (Spin_Canvas) Spin_Canvas->set_active(true);
  if (SpinActive_audio) SpinActive_audio->play();
  if (Reward_Value_TXT) Reward_Value_TXT->set_text("+" + std::to_string(_xpRewardValue));
}

const engine::OpTable& Welcome_Bonus_FREE::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}.add("BT_RewardAccept", &Welcome_Bonus_FREE::BT_RewardAccept);
  return table;
}

}  // namespace manja::home
