/*
 * Owns an object's components and keeps its active state in step with its scripts. Components
 * enter through adopt(), which records the owner and the lookup flags; attach() adds the wake-up.
 * A change of active flag bumps a shared epoch that outdates cached states, then walks the subtree
 * to deliver the script callbacks.
 */
#include "engine/game_object.h"

#include <typeinfo>

#include "engine/camera.h"
#include "engine/script.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace manja::engine {

GameObject::GameObject(std::string name) {
  set_name(std::move(name));
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  adopt(std::move(t));
}

// transform_ is still null after this, so an active copy needs its Transform before
// active_in_hierarchy() is asked.
GameObject::GameObject(const GameObject& src, CopyTag)
    : Object(src), tag_(src.tag_), layer_(src.layer_), active_self_(src.active_self_) {}

GameObject::~GameObject() {
  // Components go last-added first, so a script never outlives what it was added after.
  scripts_.clear();
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::active_in_hierarchy() const {
  // The epoch starts at 1 and active_epoch_ at 0, so the first call always computes.
  if (active_epoch_ == hierarchy::epoch) return active_cached_;
  bool active = active_self_;
  if (active) {
    Transform* p = transform_->parent();
    GameObject* g = p ? p->game_object() : nullptr;
    active = !g || g->active_in_hierarchy();
  }
  active_cached_ = active;
  active_epoch_ = hierarchy::epoch;
  return active;
}

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  bool before = active_in_hierarchy();
  active_self_ = on;
  // Must come between the two reads, or the second would return the cached old state. Under an
  // inactive parent both read false, and no callback runs.
  hierarchy::changed();
  bool after = active_in_hierarchy();
  if (before != after) hierarchy_activation_changed(after);
}

void GameObject::hierarchy_activation_changed(bool now_active) {
  // Held objects wake with their scene; destroyed ones have had their OnDisable.
  if (held_ || is_destroying()) return;
  if (active_in_hierarchy() != now_active) return;  // a callback changed it back meanwhile
  if (now_active) {
    // Goes by index because a callback may add components and move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i)
      if (Script* s = components_[i]->as_script()) s->deliver_wake();
  } else {
    if (World* w = World::current()) w->routines().stop_for_object(handle());
    for (size_t i = 0; i < components_.size(); ++i)
      if (Script* s = components_[i]->as_script()) s->deliver_disable();
  }
  for (size_t i = 0; i < transform_->child_count(); ++i) {
    Transform* c = transform_->child(i);
    GameObject* g = c ? c->game_object() : nullptr;
    // A child switched off on its own was inactive before and stays so.
    if (g && g->active_self_) g->hierarchy_activation_changed(now_active);
  }
}

Component* GameObject::adopt(std::unique_ptr<Component> c) {
  c->owner_ = handle();
  c->owner_ptr_ = this;
  if (Script* s = c->as_script()) {
    has_scripts_ = true;
    scripts_.push_back(s);
    ++script_changes_;
  }
  if (c->in_physics()) has_physics_ = true;
  Component* raw = c.get();
  // The exact type is enough because Camera is final. The flag is not cleared here, so it means a
  // camera was added at some time.
  if (typeid(*raw) == typeid(Camera)) has_camera_ = true;
  if (typeid(*raw) == typeid(Canvas)) has_canvas_ = true;
  components_.push_back(std::move(c));
  return raw;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  Component* raw = adopt(std::move(c));
  // A held or inactive object keeps the script asleep; hierarchy_activation_changed() wakes it if
  // the object is activated later while not held.
  if (Script* s = raw->as_script(); s && !held_ && !is_destroying() && active_in_hierarchy())
    s->deliver_wake();
  return raw;
}

}  // namespace manja::engine
