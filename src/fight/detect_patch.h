#pragma once
// The engagement ("Patch"): when the player's string meets an opponent's string volume, all
// climbing freezes for 1.6 s while the player taps the pulsing button; four taps or more cut
// the opponent (level 1 always does), fewer cut the player. Another opponent's string met
// during a fight restarts the count; the same string met again does not.
#include <vector>

#include "engine/audio_clip.h"
#include "engine/script.h"
#include "engine/ui/image.h"
#include "fight/ai_kite.h"
#include "fight/scale_animation.h"

namespace manja::fight {

class Detect_Patch final : public engine::Script {
  MANJA_SCRIPT(Detect_Patch)
 public:
  static constexpr const char* kOpponentStringTag = "AI_Kite_Dori";
  static constexpr float kTapsToCut = 4;
  static constexpr int kPulses = 7;
  static constexpr float kPulseSeconds = 0.2f;

  float Patch_Tap_Val = 0;
  engine::Ref<AI_Kite> AI_Script;
  engine::Ref<engine::Image> Patch_FillBar;
  engine::Ref<Scale_Animation> Patch_BT;
  engine::AudioClipPtr KaipoChe;
  engine::AudioClipPtr PlayerCut_Audio;
  std::vector<engine::AudioClipPtr> All_Cut_Sound;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::BoxCollider& other) override;
  const engine::OpTable& ops() const override;

  void Patch_Button();
  void Kaipoche_Sound();
  void Playercut_Sound();

  // Why the player's kite was cut, for the loss panel: too few taps in time, or a second
  // string crossed while the fight ran and started the count again.
  struct Loss {
    enum class Cause { None, OutTapped, Restarted };
    Cause cause = Cause::None;
    int taps = 0;    // counted at the decision
    int needed = 0;  // to cut the opponent
  };
  const Loss& loss() const { return loss_; }

 private:
  engine::Routine Patch_Timeline();
  void decide();
  void haptic_pulse();

  int running_ = 0;             // engagement timelines under way
  bool crossed_again_ = false;  // a contact came while one ran
  Loss loss_;
};

}  // namespace manja::fight
