#pragma once
// A perspective camera looking along its object's +z. Viewport points run 0..1 across the
// view (x right, y up) with z the distance in front of the camera in world units.
#include <glm/mat4x4.hpp>

#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

class World;

// Where a world point is drawn: x, y from 0 at the bottom left to 1 at the top right of the
// view; a point behind the camera has in_front false (and x, y mirrored, as projected).
struct ViewportPosition {
  float x = 0, y = 0;
  bool in_front = false;
};

class Camera final : public Behaviour {
  MANJA_COMPONENT(Camera)
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000;
  float aspect = 16.0f / 9.0f;  // width / height
  Color background{0.3f, 0.5f, 0.8f, 1};
  int depth = 0;  // cameras draw in increasing depth

  Vec3 world_to_viewport_point(Vec3 world) const;
  // World to clip space as the renderer draws it: perspective with this field of view, aspect
  // and clip planes, looking from the camera along its forward with its up.
  glm::mat4 view_projection() const;
  // Through view_projection(), so it says where a thing is on screen.
  ViewportPosition viewport_position(Vec3 world) const;
  // The part of the view's height that a length across the line of sight at `world` covers.
  float viewport_height_of(float length, Vec3 world) const;
  // A point at viewport (x, y) and distance z in front of the camera.
  Vec3 viewport_to_world_point(Vec3 viewport) const;

  // The enabled camera tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main(const World& world);
  static Camera* main();  // in the engine's world
};

}  // namespace manja::engine
