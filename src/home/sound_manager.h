#pragma once
// The one sound manager of a run, on the scene object "SOUND": menu and gameplay music and
// the effect sounds, kept across scene loads so the music runs on. Its frame tick also
// grants the wheel's free spin after a completed spin video and runs the cool-down after it.
#include <string_view>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/script.h"

namespace manja::home {

inline constexpr const char* kSoundManagerObjectName = "SOUND";

class Sound_Manager final : public engine::Script {
  MANJA_SCRIPT(Sound_Manager)
 public:
  engine::Ref<engine::AudioSource> BG_Sound;
  engine::Ref<engine::AudioSource> BT_Sound;
  engine::Ref<engine::AudioSource> BT_Sound_2;
  engine::Ref<engine::AudioSource> BT_Buy_Sound;
  engine::Ref<engine::AudioSource> BT_SpinWheel;
  engine::Ref<engine::AudioSource> LVL_Complete;
  engine::Ref<engine::AudioSource> GAME_OVER;
  engine::Ref<engine::AudioSource> Clock;
  static inline engine::Ref<Sound_Manager> instance;
  engine::Ref<engine::AudioSource> Playarea_BG;
  std::vector<engine::AudioClipPtr> Playarea_Clip;
  engine::Ref<engine::AudioSource> Horn_S;
  engine::Ref<engine::AudioSource> POINT_Collect_S;

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void BG_Play();
  void BG_Stop();
  void PlayareaBG_Sound();
  void BT_CLICK_Sound();
  void Alert_Open_Sound();
  void BT_BUY_CLICK_Sound();
  void BT_Spin_CLICK_Sound();
  void LVL_Complete_Sound();
  void GameOver_Sound();
  void PointCollect_Sound();
  void Horn_Sound();
  void ClockAlert_Sound();

  // Runs operation `op` ("BT_CLICK_Sound", "PlayareaBG_Sound", ...) on the live manager, for
  // scene controls and events: they cannot hold the manager, since a later scene's copy
  // removes itself. False without a live manager or for an unknown operation (logged).
  static bool play_on_live(std::string_view op);

 private:
  engine::Routine Enable_Delay();
  void effect(const engine::Ref<engine::AudioSource>& player);
};

}  // namespace manja::home
