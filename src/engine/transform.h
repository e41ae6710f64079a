#pragma once
// Position, rotation and scale are local to the parent; world values compose down the
// hierarchy. Every GameObject has exactly one Transform, its first component.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

class Transform final : public Component {
  MANJA_COMPONENT(Transform)
 public:
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q) { local_rotation_ = q; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }
  Vec3 local_euler_angles() const;
  void set_local_euler_angles(Vec3 degrees);

  Vec3 position() const;  // world
  void set_position(Vec3 world);
  Quat rotation() const;  // world
  void set_rotation(Quat world);
  Vec3 euler_angles() const;  // world, each in [0, 360)
  void set_euler_angles(Vec3 degrees);
  Vec3 lossy_scale() const;

  Vec3 forward() const;
  Vec3 up() const;
  Vec3 right() const;
  Vec3 transform_point(Vec3 local) const;  // local -> world
  Vec3 inverse_transform_point(Vec3 world) const;

  // Moves along the object's own axes: position += rotation * v.
  void translate(Vec3 v);
  void look_at(Vec3 target, Vec3 up = kUp);
  void look_at(const Transform& target, Vec3 up = kUp) { look_at(target.position(), up); }

  Transform* parent() const { return static_cast<Transform*>(handles::resolve(parent_)); }
  // keep_world keeps world position/rotation/scale across the change.
  void set_parent(Transform* parent, bool keep_world = true);
  size_t child_count() const { return children_.size(); }
  Transform* child(size_t i) const;
  std::vector<Transform*> children() const;
  size_t sibling_index() const;
  void set_as_last_sibling();
  void set_as_first_sibling();  // drawn first of its siblings in the interface: beneath them
  Transform* root();
  // First descendant (depth first, parent before children) with this exact name, or null.
  Transform* find(std::string_view name);

 private:
  friend class GameObject;
  friend class World;
  Vec3 local_position_{0, 0, 0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  Handle parent_;
  std::vector<Handle> children_;
};

}  // namespace manja::engine
