#pragma once
// Pulses its object between scale 1 and 1.2, 0.8 s per pulse, easing 5 % of the way each
// frame. The engagement's tap button carries one that is enabled only while it runs.
#include "engine/script.h"

namespace manja::fight {

class Scale_Animation final : public engine::Script {
  MANJA_SCRIPT(Scale_Animation)
 public:
  static constexpr float kGrownScale = 1.2f;
  static constexpr float kEasing = 0.05f;
  static constexpr float kPhaseSeconds = 0.4f;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  const engine::OpTable& ops() const override;

  void Scale_Ani_Start();
  void Scale_Ani_Stop();

  bool scaling() const { return Scaling; }

 private:
  engine::Routine Delay_Scale();

  bool Start_Stop = true;
  bool Scaling = false;
};

}  // namespace manja::fight
