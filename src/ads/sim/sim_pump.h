#pragma once
// Delivers the simulated networks' callbacks on the main thread, once a frame, in device
// (unscaled) time: ads go on loading while the game is paused.
#include "engine/script.h"

namespace manja::ads::sim {

class SimPump : public engine::Script {
  MANJA_SCRIPT(SimPump)
 public:
  static inline engine::Ref<SimPump> instance;
  void Awake() override;
  void Update() override;
};

}  // namespace manja::ads::sim
