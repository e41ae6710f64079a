/*
 * Works out world placement on demand by walking up the parent chain, and keeps parent and child
 * links in step. Only local values are stored, so moving a parent moves its descendants without
 * updating them, and the world setters convert into the parent's space. Links are handles resolved
 * at each use; a parent that no longer resolves counts as none.
 */
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/log.h"

namespace manja::engine {

namespace {

// The cast is unchecked, so pass only handles of Transforms, such as those in children_.
Transform* as_transform(Handle h) {
  return static_cast<Transform*>(handles::resolve(h));
}

// Dividing by a zero scale axis leaves that axis at zero instead of producing infinities.
Vec3 safe_div(Vec3 a, Vec3 b) {
  // For example (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Vec3 Transform::local_euler_angles() const {
  return euler_from_quat(local_rotation_);
}
void Transform::set_local_euler_angles(Vec3 degrees) {
  local_rotation_ = quat_from_euler(degrees);
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transform_point(local_position_) : local_position_;
}

void Transform::set_position(Vec3 world) {
  Transform* p = parent();
  local_position_ = p ? p->inverse_transform_point(world) : world;
}

Quat Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(Quat world) {
  Transform* p = parent();
  // World is parent times local, so the parent's inverse goes on the left. Normalizing keeps
  // rounding errors from building up over repeated sets.
  local_rotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::euler_angles() const {
  return euler_from_quat(rotation());
}
void Transform::set_euler_angles(Vec3 degrees) {
  set_rotation(quat_from_euler(degrees));
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a rotated
// child of an unevenly scaled parent.
Vec3 Transform::lossy_scale() const {
  Transform* p = parent();
  return p ? p->lossy_scale() * local_scale_ : local_scale_;
}

Vec3 Transform::forward() const {
  return rotation() * kForward;
}
Vec3 Transform::up() const {
  return rotation() * kUp;
}
Vec3 Transform::right() const {
  return rotation() * kRight;
}

// Scale, then rotate, then move, then repeat in the parent. With scale 2, no rotation and position
// (5, 0, 0), local (1, 0, 0) becomes (7, 0, 0).
Vec3 Transform::transform_point(Vec3 local) const {
  Vec3 p = local_rotation_ * (local * local_scale_) + local_position_;
  Transform* par = parent();
  return par ? par->transform_point(p) : p;
}

// Undoes transform_point from the root down, each step in reverse order: (7, 0, 0) less 5 is 2,
// divided by scale 2 is 1. An axis with zero scale comes back as 0.
Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Transform* par = parent();
  Vec3 p = par ? par->inverse_transform_point(world) : world;
  return safe_div(glm::inverse(local_rotation_) * (p - local_position_), local_scale_);
}

void Transform::translate(Vec3 v) {
  set_position(position() + rotation() * v);
}

void Transform::look_at(Vec3 target, Vec3 up) {
  Vec3 dir = target - position();
  // A target at this position gives no direction, so the rotation is left alone.
  if (glm::length(dir) < 1e-6f) return;
  set_rotation(look_rotation(dir, up));
}

void Transform::set_parent(Transform* new_parent, bool keep_world) {
  Transform* old = parent();
  if (new_parent == old) return;
  // Climbs from the new parent to its root. Meeting this transform would mean a loop, and every
  // walk up the parents would then never end.
  for (Transform* t = new_parent; t; t = t->parent()) {
    if (t == this) {
      GameObject* go = game_object();
      debug_log_error("TRANSFORM: cannot parent '" + (go ? go->name() : std::string()) +
                      "' under itself or its own descendant");
      return;
    }
  }
  GameObject* go = game_object();
  // Activity and world values are read before relinking, since they depend on the old parent
  // chain.
  bool was_active = go && go->active_in_hierarchy();
  Vec3 world_pos = position();
  Quat world_rot = rotation();
  Vec3 world_scale = lossy_scale();

  if (old) std::erase(old->children_, handle());
  parent_ = new_parent ? new_parent->handle() : Handle{};
  if (new_parent) new_parent->children_.push_back(handle());
  hierarchy::changed();

  if (keep_world) {
    set_position(world_pos);
    set_rotation(world_rot);
    // World scale 4 under a parent of scale 2 becomes local scale 2.
    local_scale_ = new_parent ? safe_div(world_scale, new_parent->lossy_scale()) : world_scale;
  }
  // Done last, so whatever the change of activity sets off sees the final links and placement.
  if (go) {
    bool now_active = go->active_in_hierarchy();
    if (now_active != was_active) go->hierarchy_activation_changed(now_active);
  }
}

Transform* Transform::child(size_t i) const {
  return i < children_.size() ? as_transform(children_[i]) : nullptr;
}

// Returns a copy, so callers may reparent while looping over it. It can be shorter than
// child_count(), which also counts handles that no longer resolve.
std::vector<Transform*> Transform::children() const {
  std::vector<Transform*> out;
  out.reserve(children_.size());
  for (Handle h : children_)
    if (Transform* t = as_transform(h)) out.push_back(t);
  return out;
}

size_t Transform::sibling_index() const {
  Transform* p = parent();
  if (!p) return 0;
  auto it = std::find(p->children_.begin(), p->children_.end(), handle());
  return static_cast<size_t>(it - p->children_.begin());
}

void Transform::set_as_last_sibling() {
  Transform* p = parent();
  if (!p) return;
  std::erase(p->children_, handle());
  p->children_.push_back(handle());
}

void Transform::set_as_first_sibling() {
  Transform* p = parent();
  if (!p) return;
  // Removed first so the handle is never listed twice: C in A, B, C gives C, A, B.
  std::erase(p->children_, handle());
  p->children_.insert(p->children_.begin(), handle());
}

Transform* Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return t;
}

Transform* Transform::find(std::string_view name) {
  for (Handle h : children_) {
    Transform* c = as_transform(h);
    if (!c) continue;
    GameObject* go = c->game_object();
    // An object being destroyed hides its whole subtree from the search.
    if (!go || go->is_destroying()) continue;
    if (go->name() == name) return c;
    if (Transform* deeper = c->find(name)) return deeper;
  }
  return nullptr;
}

}  // namespace manja::engine
