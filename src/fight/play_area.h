#pragma once
// The level controller of the gameplay scene. It sets a level up (sky, environment, music,
// labels, volume, vibration faces, banner, hints, analytics), fills the target bar as
// opponents are cut, and runs exactly one result sequence: the win when the bar is full, the
// loss when the player's kite has been cut. The scene's buttons and settings handlers live
// here too. The shared statics survive scene loads (state/level_statics.h); every level
// resets them at its start.
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/particle_system.h"
#include "engine/script.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "state/level_statics.h"

namespace manja::fight {

class PlayArea final : public engine::Script {
  MANJA_SCRIPT(PlayArea)
 public:
  static inline engine::Ref<PlayArea> instance;

  engine::Ref<engine::GameObject> Pause_Can;
  engine::Ref<engine::GameObject> GameOver_Can;
  engine::Ref<engine::GameObject> LevelUP_Can;
  engine::Ref<engine::GameObject> Rate_Dialog;
  engine::Ref<engine::Image> Target_FillBar;
  engine::Ref<engine::Text> Current_Level_TXT;
  engine::Ref<engine::Text> Next_Level_TXT;
  engine::Ref<engine::Text> LVL_EarnCoin_TXT;
  static inline float& Cut_Kites = state::level_statics.Cut_Kites;
  std::vector<float> LVL_Kite_Target;
  static inline int& IS_Gameover = state::level_statics.IS_Gameover;
  static inline int& IS_LVLComplete = state::level_statics.IS_LVLComplete;
  static inline bool& IS_Comp_Fail = state::level_statics.IS_Comp_Fail;
  engine::AudioClipPtr Gameover_audio;
  engine::AudioClipPtr LevelUp_audio;
  std::vector<engine::AudioClipPtr> All_WinMusic;
  engine::Ref<engine::AudioSource> Gameplay_Audio;
  std::vector<engine::AudioClipPtr> All_GameplayBG;
  std::vector<engine::MaterialPtr> All_Sky;
  engine::Ref<engine::GameObject> Vibrate_ON;
  engine::Ref<engine::GameObject> Vibrate_Off;
  engine::Ref<engine::Slider> Volume_Slider;
  engine::Ref<engine::Text> Cur_Star_TXT;
  engine::Ref<engine::Text> C_Cur_Star_TXT;
  engine::Ref<engine::Text> F_Cur_Star_TXT;
  engine::Ref<engine::Text> C_Result_S_TXT;
  engine::Ref<engine::Text> F_Result_S_TXT;
  std::vector<engine::Ref<engine::GameObject>> DayNight_Obj;
  engine::AudioClipPtr gogoSound;
  engine::Ref<engine::Button> FreeStar_BT;
  engine::Ref<engine::GameObject> Money_Inc_Anim_TXT_Obj;
  engine::Ref<engine::ParticleSystem> coin_effect_Obj;
  engine::Ref<engine::GameObject> T_Info_Obj1;
  engine::Ref<engine::GameObject> T_Info_Obj2;
  engine::Ref<engine::GameObject> T_Info_Obj3;

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  // Level flow.
  void _TAP_TAP_Info_Active();
  void _Increase_Money();
  void GameOver_Sound();
  void LVL_UP_Sound();
  void Gameplay_Go_sound();
  void Show_INS_ADS();

  // Buttons and settings.
  void BT_Pause();
  void BT_Resume();
  void BT_Restart();
  void BT_Next();
  void Check_Rate_Dialog();
  // The rate prompt's "Later": closes nothing itself; carries out the press of restart or
  // next that the prompt held up, if one did.
  void Rate_Later_Go_On();
  void BT_HOME();
  void BT_WatchVideo_TO_SKIP_LVL();
  void BT_SKIP_LVL();
  void WatchVideo_TO_STAR_Inc();
  void Sound_Volume();
  void Vibration_On_OFF();

  // The cuts needed at `level`: levels past the table use its last entry, levels below 1
  // its first. Null for an empty table.
  static const float* target_for_level(const std::vector<float>& targets, int level);

 private:
  engine::Routine Start_Hints();
  engine::Routine Hide_Tap_Info();
  engine::Routine Add_Coins_Later(int amount);
  engine::Routine Loss_Sequence();
  engine::Routine Win_Sequence();
  void rate_gate_then_load();

  int LVL_NO = 0;
  void (PlayArea::*held_by_rate_)() = nullptr;  // the press the rate prompt last held up
};

// Master volume for a volume setting: the game plays at half the slider's value.
float master_volume_for(float setting);

}  // namespace manja::fight
