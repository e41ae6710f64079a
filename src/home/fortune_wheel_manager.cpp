/*
 * Runs a spin from draw to payout. TurnWheel takes a stored spin and fixes the result before the
 * wheel moves; Update then eases the wheel to that angle and, on the stopping frame, awards the
 * prize and starts two routines. One counts the prize label to its new value, the other plays the
 * collect effects and later adds the prize to the stored wallet. CurrentCoinsAmount links these
 * steps: it holds the latest prize, not the player's total.
 */
#include "home/fortune_wheel_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/aio_ads_manager.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "home/sound_manager.h"
#include "home/wheel_prizes.h"
#include "state/counters.h"
#include "state/pref_keys.h"
#include "util/format_relate.h"

namespace manja::home {

using engine::prefs;

namespace {

// The reward kind the ad facade pays a free-spin video with: it raises the completion flag
// the sound manager grants the spin from.
constexpr int kFreeSpinRewardKind = 4;

}  // namespace

void FortuneWheelManager::Awake() {
  // Sets the stored spins to 3 whatever the count was before.
  prefs().set_int(state::kTotalSpin, 3);
  PreviousCoinsAmount = CurrentCoinsAmount;
  if (CurrentCoinsText) CurrentCoinsText->set_text(std::to_string(CurrentCoinsAmount));
}

void FortuneWheelManager::TurnWheel() {
  if (prefs().get_int(state::kTotalSpin) < 1) return;
  _currentLerpRotationTime = 0;
  _sectorsAngles.assign(kSectorAngles.begin(), kSectorAngles.end());
  int r = engine::random().range(0, static_cast<int>(_sectorsAngles.size()));
  _finalAngle = spin_final_angle(_sectorsAngles[r]);
  _isStarted = true;
  // The count-up of the next prize starts from the last one shown.
  PreviousCoinsAmount = CurrentCoinsAmount;
  state::add_to_pref(prefs(), state::kTotalSpin, -1);
  if (Spin_Audio) Spin_Audio->play();
}

void FortuneWheelManager::Update() {
  if (TotalCoin_TXT)
    TotalCoin_TXT->set_text(
        Utility::FormatRelate::ValueToString(prefs().get_int(state::kMTotalCoins)));
  int spins = prefs().get_int(state::kTotalSpin);
  if (Total_SPIN_Text) Total_SPIN_Text->set_text("FREE SPIN - " + std::to_string(spins));
  if (WatchVideo_BT) WatchVideo_BT->set_interactable(prefs().get_int(state::kEnableTime) < 1);
  if (TurnButton) {
    // Locking during a spin matters beyond looks: another TurnWheel would restart the timer and
    // use up a second spin.
    bool locked = _isStarted || spins <= 0;
    TurnButton->set_interactable(!locked);
    if (auto* image = TurnButton->game_object()->get_component<engine::Image>())
      image->color = {1, 1, 1, locked ? 0.5f : 1.0f};
  }
  if (!_isStarted) return;

  _currentLerpRotationTime += engine::time().delta_time;
  if (_currentLerpRotationTime > kSpinSeconds) {
    // A frame that overshoots is pulled back to the exact end, so the ratio given to spin_ease is
    // 1 and never more.
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    // Must be stored before the award, which reads the prize from _startAngle; the next spin also
    // sets off from here.
    _startAngle = resting_angle(_finalAngle);
    GiveAwardByAngle();
    // Started after the award because it pays out CurrentCoinsAmount, which RewardCoins has just
    // set.
    start_routine(HideCoinsDelta());
  }
  float e = spin_ease(_currentLerpRotationTime / kSpinSeconds);
  // On the stopping frame _startAngle already holds the resting angle, but e is 1, so the
  // wheel still lands exactly on the final angle.
  wheel_angle_ = _startAngle + (_finalAngle - _startAngle) * e;
  if (Circle) Circle->transform()->set_local_euler_angles({0, 0, wheel_angle_});
}

void FortuneWheelManager::GiveAwardByAngle() {
  RewardCoins(prize_for_angle(static_cast<int>(_startAngle)));
}

// Replaces CurrentCoinsAmount rather than adding to it; the wallet itself is changed only in
// HideCoinsDelta.
void FortuneWheelManager::RewardCoins(int awardCoins) {
  CurrentCoinsAmount = awardCoins;
  if (CoinsDeltaText) {
    CoinsDeltaText->set_text("+" + std::to_string(awardCoins));
    CoinsDeltaText->game_object()->set_active(true);
  }
  start_routine(UpdateCoinsAmount());
}

// Moves the label from the previous amount to the current one over half a second, down as well as
// up: from 1000 to 200 it shows 600 at 0.25 s.
engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
  float elapsed = 0;
  while (elapsed < 0.5f) {
    float t = std::clamp(elapsed / 0.5f, 0.0f, 1.0f);
    double shown =
        // In doubles: the two amounts may lie further apart than an int holds.
        std::floor(PreviousCoinsAmount +
                   (double(CurrentCoinsAmount) - PreviousCoinsAmount) * double(t));
    if (CurrentCoinsText) CurrentCoinsText->set_text(std::to_string(static_cast<long long>(shown)));
    elapsed += engine::time().delta_time;
    co_await engine::end_of_frame();
  }
  if (auto* sound = engine::world().find("SOUND"))
    if (auto* manager = sound->get_component<Sound_Manager>()) manager->BT_BUY_CLICK_Sound();
  PreviousCoinsAmount = CurrentCoinsAmount;
  // The loop ends before t reaches 1, so the exact amount is written here.
  if (CurrentCoinsText) CurrentCoinsText->set_text(std::to_string(CurrentCoinsAmount));
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
  if (Spin_Audio) Spin_Audio->stop();
  if (Spin_Collect_audio) Spin_Collect_audio->play();
  if (Coin_Particle) Coin_Particle->play();
  co_await engine::seconds(1.5f);
  if (CoinsDeltaText) CoinsDeltaText->game_object()->set_active(false);
  // Reads the prize after the wait. A spin begun meanwhile does not disturb it, since
  // CurrentCoinsAmount changes only when that spin stops, kSpinSeconds later.
  state::add_to_pref(prefs(), state::kMTotalCoins, CurrentCoinsAmount);
  if (Back_Enable) Back_Enable->set_active(true);
  co_await engine::seconds(0.2f);
}

void FortuneWheelManager::WatchVideo_FreeSpin() {
  prefs().set_int(state::kRwdVideoCall, 1);
  // The reward kind is stored before the video is requested, so it is in place when the reward is
  // paid.
  prefs().set_int(state::kRewardAdsType, kFreeSpinRewardKind);
  if (auto* ads = ads::AIO_Ads_Manager::instance.get()) ads->AIO_Show_RWD();
}

const engine::OpTable& FortuneWheelManager::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("TurnWheel", &FortuneWheelManager::TurnWheel)
          .add("WatchVideo_FreeSpin", &FortuneWheelManager::WatchVideo_FreeSpin)
          .add("GiveAwardByAngle", &FortuneWheelManager::GiveAwardByAngle)
          .add("RewardCoins", &FortuneWheelManager::RewardCoins);
  return table;
}

}  // namespace manja::home
