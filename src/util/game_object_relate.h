#pragma once
// Creating, finding, showing, sorting and copying scene objects. Names sort the way a
// player reads them: letters compare without case first ("apple" < "Banana"), and only
// names equal but for case put the lower-case one first ("kite" < "Kite").
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/game_object.h"

namespace manja::Utility::GameObjectRelate {

using SmallTabHandler = std::function<void()>;

// True when a sorts before b by that reading order.
bool NameLess(std::string_view a, std::string_view b);

// Destroys every child, detaching each so that Obj has no children from this call on.
void ClearChildren(engine::Transform* Obj);

// A new empty object, or a copy of prefab (null for none), placed under parent: local
// transform reset, an interface layout centred (and filling a box stretched both ways),
// parent's layer. Without a parent the object is returned as it was made.
engine::GameObject* InstantiateGameObject(engine::GameObject* parent, std::string name);
engine::GameObject* InstantiateGameObject(engine::GameObject* parent,
                                          const engine::GameObject* prefab);

// target itself or its first descendant named exactly name, depth first in child order.
engine::Transform* SearchChild(engine::Transform* target, std::string_view name);
// Direct children whose name contains name, in child order.
std::vector<engine::Transform*> SearchChildsPartName(engine::Transform* target,
                                                     std::string_view name);
bool CompareGameObject(const engine::GameObject* A, const engine::GameObject* B);

// Null entries are skipped.
void SetObjectArrayActive(const std::vector<engine::GameObject*>& gos, bool isActive);
void SetObjectActiveToggle(engine::GameObject* go);
// Tab switch: hides every entry, calls callback, then shows and returns gos[id]. An id of -1
// (or one outside the list) shows nothing and returns null.
engine::GameObject* SetObjectArrayOneActive(const std::vector<engine::GameObject*>& gos, int id,
                                            const SmallTabHandler& callback);

// By NameLess; equal names keep their order. Null entries go last.
void SortGameObjectArray(std::vector<engine::GameObject*>& gos);
void SortHierarchyObjectChildByName(engine::Transform* parent);

// Copies other into comp when both have the same run-time type, else returns null. There is
// no reflection to walk fields with: the copy is T's own assignment, so a component type
// takes part by defining one that copies its state and keeps its identity.
template <typename T>
requires std::is_base_of_v<engine::Component, T> && std::is_copy_assignable_v<T> T* GetCopyOf(
    engine::Component* comp, const T* other) {
  if (!comp || !other || typeid(*comp) != typeid(*other)) return nullptr;
  T* target = static_cast<T*>(comp);
  *target = *other;
  return target;
}

// Adds a new T to go filled from toAdd and returns it; when toAdd is of another run-time
// type (or none) the new T stays as constructed and the result is null. Components that
// cannot be assigned are copied through clone(), which is the same state.
template <typename T>
requires std::is_base_of_v<engine::Component, T> T* AddComponent(engine::GameObject* go,
                                                                 const T* toAdd) {
  if (!go) return nullptr;
  const bool same_type = toAdd && typeid(*toAdd) == typeid(T);
  if constexpr (std::is_copy_assignable_v<T>) {
    return GetCopyOf<T>(go->add_component<T>(), toAdd);
  } else {
    static_assert(!std::is_base_of_v<engine::Script, T>,
                  "a script copied onto an object needs an assignment that copies its fields");
    if (!same_type) {
      if constexpr (std::is_default_constructible_v<T>) go->add_component<T>();
      return nullptr;
    }
    return static_cast<T*>(go->add_component(toAdd->clone()));
  }
}

// go and every descendant, inactive ones included; nothing for null.
void SetLayerRecursively(engine::GameObject* go, int layerNumber);

}  // namespace manja::Utility::GameObjectRelate
