#pragma once
// The fortune wheel: a spin costs one stored spin, turns twenty circles plus one of eight
// sectors over ten seconds and pays that sector's coins 1.5 s after it stops. The free-spin
// video's grant and cool-down are the sound manager's.
#include <vector>

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/script.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace manja::home {

class FortuneWheelManager final : public engine::Script {
  MANJA_SCRIPT(FortuneWheelManager)
 public:
  engine::Ref<engine::Button> TurnButton;
  engine::Ref<engine::GameObject> Circle;
  engine::Ref<engine::Text> CoinsDeltaText;
  engine::Ref<engine::Text> CurrentCoinsText;
  int CurrentCoinsAmount = 1000;
  int PreviousCoinsAmount = 0;
  engine::Ref<engine::Button> WatchVideo_BT;
  engine::Ref<engine::Text> Total_SPIN_Text;
  engine::Ref<engine::Text> TotalCoin_TXT;
  engine::Ref<engine::GameObject> Back_Enable;
  engine::Ref<engine::ParticleSystem> Coin_Particle;
  engine::Ref<engine::AudioSource> Spin_Audio;
  engine::Ref<engine::AudioSource> Spin_Collect_audio;

  void Awake() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void TurnWheel();
  void WatchVideo_FreeSpin();
  void GiveAwardByAngle();
  void RewardCoins(int awardCoins);

  bool spinning() const { return _isStarted; }
  float final_angle() const { return _finalAngle; }
  float start_angle() const { return _startAngle; }
  // The wheel's z angle as last set, unreduced (the transform reads back in [0, 360)).
  float wheel_angle() const { return wheel_angle_; }

 private:
  engine::Routine UpdateCoinsAmount();
  engine::Routine HideCoinsDelta();

  bool _isStarted = false;
  std::vector<float> _sectorsAngles;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  float wheel_angle_ = 0;
};

}  // namespace manja::home
