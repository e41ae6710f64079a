/*
 * Converts points between world space and the 0..1 viewport in both directions, and picks the main
 * camera. Two methods work by hand in the camera's own axes, while viewport_position goes through
 * the full projection matrix. Nothing is cached, so results follow the current transform and lens
 * fields.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"
#include "engine/world.h"

namespace manja::engine {
namespace {

constexpr float kMinDepth = 1e-6f;

float tan_half_fov(float fov_degrees) {
  return std::tan(glm::radians(fov_degrees) * 0.5f);
}

}  // namespace

Vec3 Camera::world_to_viewport_point(Vec3 world) const {
  const Transform& t = *transform();
  const Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  // Points on the camera plane have no projection; keep them finite.
  const float z = std::fabs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
  const float h = tan_half_fov(field_of_view);
  const float x = local.x / (z * h * aspect);
  const float y = local.y / (z * h);
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

glm::mat4 Camera::view_projection() const {
  const Transform& t = *transform();
  const Vec3 eye = t.position();
  const glm::mat4 view = glm::lookAtLH(eye, eye + t.forward(), t.up());
  const glm::mat4 proj =
      glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
  return proj * view;
}

ViewportPosition Camera::viewport_position(Vec3 world) const {
  const Vec4 clip = view_projection() * Vec4(world, 1);
  // For this projection clip.w is the depth ahead of the camera. in_front tests the unclamped
  // value: a point on the camera plane is not in front, but one nearer than near_clip is.
  const float w = std::fabs(clip.w) < kMinDepth ? std::copysign(kMinDepth, clip.w) : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, clip.w > 0};
}

float Camera::viewport_height_of(float length, Vec3 world) const {
  const Transform& t = *transform();
  // Depth runs along forward, not straight to the point. At 60 degrees, a length of 2 at depth 10
  // covers 2 / (2 * 10 * 0.577), about 0.17 of the height.
  const float ahead = std::max(glm::dot(world - t.position(), t.forward()), kMinDepth);
  return length / (2 * ahead * tan_half_fov(field_of_view));
}

Vec3 Camera::viewport_to_world_point(Vec3 viewport) const {
  const Transform& t = *transform();
  const float h = tan_half_fov(field_of_view);
  const Vec3 local{(viewport.x * 2 - 1) * viewport.z * h * aspect,
                   (viewport.y * 2 - 1) * viewport.z * h, viewport.z};
  return t.position() + t.rotation() * local;
}

Camera* Camera::main(const World& world) {
  Camera* first = nullptr;
  for (GameObject* obj : world.objects()) {
    if (!obj->has_camera() || obj->is_destroying() || !obj->active_in_hierarchy()) continue;
    auto* cam = obj->get_component<Camera>();
    if (!cam || !cam->enabled()) continue;
    // A tagged camera wins at once; otherwise the earliest usable one in world order is kept.
    if (obj->tag() == "MainCamera") return cam;
    if (!first) first = cam;
  }
  return first;
}

Camera* Camera::main() {
  return main(world());
}

}  // namespace manja::engine
