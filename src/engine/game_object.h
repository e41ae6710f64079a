#pragma once
// A scene object: name (case-sensitive), tag, layer, its own active flag and the derived
// active-in-hierarchy state, a Transform and a list of components it owns.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace manja::engine {

class Script;

// object_cast for what is known to be a script (S is Script, a template parameter only so
// that this compiles before Script is defined).
template <typename T, typename S>
T* script_as(S* s) {
  if constexpr (std::is_same_v<T, S>) {
    return s;
  } else {
    if (&typeid(*s) == &typeid(T)) return static_cast<T*>(s);
    if constexpr (std::is_final_v<T>)
      return nullptr;
    else
      return dynamic_cast<T*>(s);
  }
}

namespace hierarchy {
// Bumped by every change of an active flag or a parent link; invalidates cached states.
inline uint64_t epoch = 1;
inline void changed() {
  ++epoch;
}
}  // namespace hierarchy

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const;
  // Runs OnEnable/OnDisable (and a first Awake) on the scripts whose state changes.
  void set_active(bool on);

  // Adds a component; a script added to an active object wakes at once (Awake, OnEnable).
  template <typename T, typename... Args>
  T* add_component(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  Component* add_component(std::unique_ptr<Component> c) { return attach(std::move(c)); }

  // A script type is looked for among the scripts only: the same answer, in the same order,
  // without a type test of every other component.
  template <typename T>
  T* get_component() const {
    if constexpr (std::is_base_of_v<Script, T>) {
      for (auto* s : scripts_)
        if (auto* t = script_as<T>(s); t && !t->is_destroying()) return t;
    } else {
      for (auto& c : components_)
        if (auto* t = object_cast<T>(c.get()); t && !t->is_destroying()) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    each_component<T>([&](T* t) { out.push_back(t); });
    return out;
  }
  // Visits what get_components would list, in the same order, with no list made.
  template <typename T, typename F>
  void each_component(F&& visit) const {
    if constexpr (std::is_base_of_v<Script, T>) {
      for (auto* s : scripts_)
        if (auto* t = script_as<T>(s); t && !t->is_destroying()) visit(t);
    } else {
      for (auto& c : components_)
        if (auto* t = object_cast<T>(c.get()); t && !t->is_destroying()) visit(t);
    }
  }
  // Searches this object and its descendants (inactive ones too when include_inactive).
  template <typename T>
  T* get_component_in_children(bool include_inactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Survives scene loads; only meaningful on a root object (carries its hierarchy).
  bool dont_destroy_on_load() const { return dont_destroy_on_load_; }

  // Whether a script, or a collider or body, was ever added: lets the frame loop and the
  // physics step pass over the many objects (interface, scenery) that carry none.
  bool has_scripts() const { return has_scripts_; }
  bool has_physics() const { return has_physics_; }
  // Likewise for a camera: the search for the main camera, every frame, passes over the rest;
  // and for a canvas, which every layout of the interface looks for.
  bool has_camera() const { return has_camera_; }
  bool has_canvas() const { return has_canvas_; }
  void set_dont_destroy_on_load(bool on) { dont_destroy_on_load_ = on; }

 private:
  friend class World;
  friend class Transform;
  friend class Script;
  struct CopyTag {};
  // instantiate(): takes the handle reserved for the copy, copies no components.
  GameObject(const GameObject& src, CopyTag);
  Component* attach(std::unique_ptr<Component> c);
  // Adds without waking (copies, the Transform).
  Component* adopt(std::unique_ptr<Component> c);
  // Delivers Awake/OnEnable or OnDisable down the subtree after active_in_hierarchy changed.
  void hierarchy_activation_changed(bool now_active);
  std::vector<std::unique_ptr<Component>> components_;
  // The scripts among components_, in the same order: the frame loop visits them without
  // asking every component whether it is one.
  std::vector<Script*> scripts_;
  // Bumped by every script added to or removed from any object.
  static inline uint64_t script_changes_ = 0;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  // Active-in-hierarchy is asked for constantly (every script, every frame) and changes
  // rarely, so it is cached and recomputed after any change of flags or parents.
  mutable uint64_t active_epoch_ = 0;
  mutable bool active_cached_ = false;
  bool dont_destroy_on_load_ = false;
  bool has_scripts_ = false;
  bool has_physics_ = false;
  bool has_camera_ = false;
  bool has_canvas_ = false;
  bool held_ = false;  // built but not yet woken (scene being built or staged)
};

template <typename T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  if (include_inactive || active_in_hierarchy())
    if (auto* t = get_component<T>()) return t;
  for (size_t i = 0; i < transform_->child_count(); ++i)
    if (auto* t =
            transform_->child(i)->game_object()->get_component_in_children<T>(include_inactive))
      return t;
  return nullptr;
}

// Shows or hides an object a script refers to, if it is still there. set_active itself does
// nothing when the state is already the asked one.
inline void set_shown(const Ref<GameObject>& obj, bool shown) {
  if (obj) obj->set_active(shown);
}

}  // namespace manja::engine
