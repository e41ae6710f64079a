#pragma once
// Box colliders and rigid bodies. Each physics step moves rigid bodies (gravity -9.81 m/s^2
// when on) and then fires OnTriggerEnter on every script of both objects, once, in the first
// frame two boxes start to overlap when at least one of them is a trigger. Boxes are
// oriented with their object; a box of size zero overlaps nothing.
#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

class World;

class BoxCollider final : public Behaviour {
  MANJA_COMPONENT(BoxCollider)
 public:
  bool in_physics() const override { return true; }
  Vec3 size{1, 1, 1};
  Vec3 center{0, 0, 0};
  bool is_trigger = false;
};

class Rigidbody final : public Component {
  MANJA_COMPONENT(Rigidbody)
 public:
  bool in_physics() const override { return true; }
  bool use_gravity = true;
  bool is_kinematic = false;
  float mass = 1;
  Vec3 velocity{0, 0, 0};
};

class GameObject;

// The object's rigid body, added if it has none: an object never carries two.
Rigidbody* ensure_rigidbody(GameObject& obj);

namespace physics {
inline constexpr float kGravity = -9.81f;
void step(World& world, float dt);
// Forgets overlap state (scene loads, tests).
void reset();
}  // namespace physics

}  // namespace manja::engine
