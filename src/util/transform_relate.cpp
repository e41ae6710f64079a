/*
 * Places and turns objects: projects world points onto a canvas, resets transforms and computes
 * the rotation that aims a 2D picture. The vector helpers work on copies and return the result,
 * while the two resets change the object they are given and ignore null.
 */
#include "util/transform_relate.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace manja::Utility::TransformRelate {

using engine::Vec2;
using engine::Vec3;

Vec2 WorldToCanvas(const engine::Canvas& canvas, Vec3 world_position,
                   const engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  if (!camera) {
    engine::debug_log_error("WorldToCanvas: no camera to project with");
    return {0, 0};
  }
  const Vec3 viewport = camera->world_to_viewport_point(world_position);
  const Vec2 size = canvas.size();
  // Viewport coordinates start at a corner, so half the size is taken off to measure from the
  // centre: on a canvas 1920 wide, viewport x 0.75 gives 1440 - 960 = 480.
  return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

Vec3 ChangeVector3(Vec3 org, std::optional<float> x, std::optional<float> y,
                   std::optional<float> z) {
  // An absent component keeps the old value; an explicit 0 replaces it.
  return {x.value_or(org.x), y.value_or(org.y), z.value_or(org.z)};
}

Vec3 Vector3Abs(Vec3 org) {
  return {std::fabs(org.x), std::fabs(org.y), std::fabs(org.z)};
}

Vec3 Vector3Division(Vec3 org, float value) {
  return org / value;
}

void ResetTransform(engine::Transform* trans) {
  if (!trans) return;
  trans->set_local_rotation(engine::quat_identity());
  trans->set_local_position({0, 0, 0});
  trans->set_local_scale({1, 1, 1});
}

// Centres the anchors and pivot as well; the rectangle's size is left as it was.
void ResetRectTransform(engine::RectTransform* rectTrans) {
  if (!rectTrans) return;
  rectTrans->anchored_position = {0, 0};
  rectTrans->anchor_min = {0.5f, 0.5f};
  rectTrans->anchor_max = {0.5f, 0.5f};
  rectTrans->pivot = {0.5f, 0.5f};
  if (engine::Transform* t = rectTrans->transform()) {
    t->set_local_rotation(engine::quat_identity());
    t->set_local_scale({1, 1, 1});
  }
}

// The facing values run clockwise (UP = 270), against the counter-clockwise angle of atan2,
// so the picture's own angle is -facing and the turn that aims it is atan2 + facing.
engine::Quat LookAt2D(Vec2 startingPosition, Vec2 targetPosition, FacingDirection facing) {
  const Vec2 d = targetPosition - startingPosition;
  // 57.29578 turns radians into degrees. For a target straight above, atan2 gives 90: a RIGHT
  // picture turns 90, a DOWN one 180, and an UP one 360, which is no turn.
  const float angle = std::atan2(d.y, d.x) * 57.29578f + static_cast<float>(facing);
  return engine::angle_axis(angle, engine::kForward);
}

Vec3 LookAt2DAngle(Vec2 startingPosition, Vec2 targetPosition, FacingDirection facing) {
  return engine::euler_from_quat(LookAt2D(startingPosition, targetPosition, facing));
}

}  // namespace manja::Utility::TransformRelate
