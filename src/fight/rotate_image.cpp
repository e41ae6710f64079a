/*
 * Multiplies a small turn onto the local rotation each frame, so the angle builds up; Left wins
 * when both flags are set.
 */
#include "fight/rotate_image.h"

#include "engine/transform.h"

namespace manja::fight {

void Rotate_Image::Update() {
  float step = 0;
  if (Left)
    step = kStepDegrees;
  else if (Right)
    step = -kStepDegrees;
  if (step == 0) return;
  auto* t = transform();
  t->set_local_rotation(t->local_rotation() * engine::angle_axis(step, engine::kForward));
}

}  // namespace manja::fight
