#pragma once
// Runs one of the sound manager's operations at a moment the player notices, where a scene
// wires a sound to an event rather than to a button. Without `When`, each time its object
// is shown (a result panel, a dialog opening, a screen starting). With `When`, each time the
// watched value rises while the object is shown (an engagement begins, coins are credited,
// a wait is over); the value of its first frame shown counts as seen.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/script.h"

namespace manja::home {

class Sound_Cue final : public engine::Script {
  MANJA_SCRIPT(Sound_Cue)
 public:
  std::string Operation;
  std::function<int64_t()> When;

  void OnEnable() override;
  void Update() override;

 private:
  int64_t seen = 0;
  bool looking = false;
};

}  // namespace manja::home
