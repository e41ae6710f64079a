#pragma once
// Components live on a GameObject, which owns them. Built-in components (colliders, widgets,
// audio players ...) and scripts are both components. A Behaviour can be enabled or
// disabled on its own; a disabled script gets no Update but keeps its timed routines.
#include <memory>
#include <string_view>

#include "engine/object.h"

namespace manja::engine {

class GameObject;
class Script;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = default;

  // Components never outlive the object that owns them, so the owner is held directly.
  GameObject* game_object() const { return owner_ptr_; }
  Transform* transform() const;
  // Deep copy for instantiate(); Ref fields are remapped through RemapTable automatically.
  virtual std::unique_ptr<Component> clone() const = 0;
  virtual std::string_view type_name() const = 0;
  Component* as_component() override { return this; }
  // Lets the physics step skip objects that carry neither collider nor body.
  virtual bool in_physics() const { return false; }

 private:
  friend class GameObject;
  Handle owner_;
  GameObject* owner_ptr_ = nullptr;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool is_active_and_enabled() const;

 protected:
  virtual void on_enabled_changed() {}

 private:
  bool enabled_ = true;
};

// Defines clone() and type_name() for a built-in component type.
#define MANJA_COMPONENT(Type)                                          \
 public:                                                               \
  std::unique_ptr<::manja::engine::Component> clone() const override { \
    return std::make_unique<Type>(*this);                              \
  }                                                                    \
  std::string_view type_name() const override {                        \
    return #Type;                                                      \
  }                                                                    \
                                                                       \
 private:

}  // namespace manja::engine
