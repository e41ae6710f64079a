/*
 * Makes its object's scale pulse. Delay_Scale flips Scaling after each kPhaseSeconds, and Update
 * eases the scale towards kGrownScale or back to 1 accordingly.
 */
#include "fight/scale_animation.h"

#include "engine/transform.h"

namespace manja::fight {

const engine::OpTable& Scale_Animation::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("Scale_Ani_Start", &Scale_Animation::Scale_Ani_Start)
          .add("Scale_Ani_Stop", &Scale_Animation::Scale_Ani_Stop);
  return table;
}

void Scale_Animation::OnEnable() {
  start_routine(Delay_Scale());
}

void Scale_Animation::Start() {
  Start_Stop = true;
  Scale_Ani_Start();
}

void Scale_Animation::Update() {
  const float target = Scaling ? kGrownScale : 1.0f;
  const engine::Vec3 old = transform()->local_scale();
  // Each frame covers the share kEasing of the gap that is left, so the motion slows as it nears
  // the target and its speed follows the frame rate.
  transform()->set_local_scale(old + (engine::Vec3{target, target, target} - old) * kEasing);
}

engine::Routine Scale_Animation::Delay_Scale() {
  for (;;) {
    Scaling = true;
    co_await engine::seconds(kPhaseSeconds);
    Scaling = false;
    co_await engine::seconds(kPhaseSeconds);
  }
}

void Scale_Animation::Scale_Ani_Start() {
  // Start_Stop is true only while a start is allowed, so repeated calls do not add another loop.
  if (!Start_Stop) return;
  Start_Stop = false;
  start_routine(Delay_Scale());
}

void Scale_Animation::Scale_Ani_Stop() {
  Start_Stop = true;
  stop_all_routines();
  // Update keeps running after the stop, so the object eases back to scale 1 instead of freezing
  // partway.
  Scaling = false;
}

}  // namespace manja::fight
