#pragma once
// The daily bonus: once per weekday name it claims itself, sets the wheel's spins to 1 and
// hands over to the wheel canvas. Its day counter runs 1..7 and starts over.
#include <string>

#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::home {

class Welcome_Bonus_FREE final : public engine::Script {
  MANJA_SCRIPT(Welcome_Bonus_FREE)
 public:
  engine::Ref<engine::GameObject> CLIMB_BT;
  engine::Ref<engine::ParticleSystem> Coin_Particle;
  engine::Ref<engine::Text> Reward_Value_TXT;
  engine::Ref<engine::GameObject> DailyReward_Canvas;
  engine::Ref<engine::GameObject> Spin_Canvas;
  engine::Ref<engine::AudioSource> Collect_audio;
  engine::Ref<engine::AudioSource> SpinActive_audio;

  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void BT_RewardAccept();

  int reward_value() const { return _xpRewardValue; }

 private:
  bool due() const;
  void refresh();
  engine::Routine WaitClose_Dialog();

  std::string Current_Day;
  std::string Accept_Day;
  int Increse_Val = 1;
  int _xpRewardValue = 500;
};

}  // namespace manja::home
