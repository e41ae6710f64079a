#pragma once
// The level's hints stay until the player has done what they say, then fade. The level
// controller raises each hint by showing its trigger object (at the start, at an
// engagement); the hint a player reads then shows until it is done: steered, a hold button
// held, or tapped (a tap hint also goes when its engagement ends, with nothing left to
// tap). While a tap hint shows, the other hints step aside without counting as done.
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/button.h"
#include "fight/detect_patch.h"
#include "fight/kite_fly.h"

namespace manja::fight {

class HintKeeper final : public engine::Script {
  MANJA_SCRIPT(HintKeeper)
 public:
  static constexpr float kFadeSeconds = 0.6f;

  enum class Until { Steered, Held, Tapped };
  struct Hint {
    engine::Ref<engine::GameObject> trigger;  // the level controller's
    engine::Ref<engine::GameObject> shown;    // what the player reads
    Until until = Until::Steered;
  };
  std::vector<Hint> Hints;
  engine::Ref<Kite_Fly> Player;  // whose joystick axes say it steered
  std::vector<engine::Ref<engine::Button>> Hold_Buttons;
  engine::Ref<Detect_Patch> Patch;  // counts the taps

  void Start() override;
  void Update() override;

 private:
  enum class State { Hidden, Showing, Fading };
  struct Progress {
    bool raised = false;  // the trigger was shown last frame
    State state = State::Hidden;
    float left = 0;  // of the fade, seconds
  };
  bool done(const Hint& hint) const;
  std::vector<Progress> progress_;
};

}  // namespace manja::fight
