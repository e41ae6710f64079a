#pragma once
// The world owns every scene object. Destruction is deferred to the end of the frame
// (destroy(obj, delay) after delay seconds of scaled time); until then the object is
// marked and finds skip it, afterwards every Ref to it reads as absent.
#include <array>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/script.h"

namespace manja::engine {

class Canvas;

class World {
 public:
  World();
  ~World();

  GameObject* create(std::string name, Transform* parent = nullptr);
  // Copies a hierarchy (the copy is a root unless parent is given). Ref fields that point
  // inside the original point at the copy's counterparts. The copy's scripts wake inside
  // this call when the copy is active.
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);

  // Objects or components; a GameObject takes its hierarchy with it.
  void destroy(Object* obj, float delay = 0);
  // Frees at once; called from inside a script callback, the object is freed at the end of
  // the frame instead (OnDisable still comes at once), since the caller may still use it.
  void destroy_immediate(Object* obj);

  // First object with this exact name that is active in the hierarchy, else null.
  GameObject* find(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  // Live (not destroying) objects with this name, active or not, in creation order.
  std::vector<GameObject*> find_all(std::string_view name) const;
  // Objects in creation order; one being destroyed stays listed, marked, until the end of
  // the frame. Objects of a scene still being built or staged are not listed.
  const std::vector<GameObject*>& objects() const { return order_; }
  // A script type is looked for only among the objects that carry one, a canvas among those
  // that got one.
  template <typename T>
  T* find_object_of_type() const {
    T* found = nullptr;
    each_candidate<T>([&](GameObject* o) {
      if (!o->is_destroying() && o->active_in_hierarchy()) found = o->get_component<T>();
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    each_candidate<T>([&](GameObject* o) {
      if (!o->is_destroying() && (include_inactive || o->active_in_hierarchy()))
        o->each_component<T>([&](T* t) { out.push_back(t); });
      return false;
    });
    return out;
  }

  // Engine internals (frame loop, scene manager).
  void flush_destroyed();  // end of frame
  void tick_delayed_destroy(double game_time);
  void destroy_scene_objects();  // all roots not marked to survive loads
  void set_staging(bool on);     // while building a background scene: no lifecycle
  // Objects built since set_staging(true); they stay out of objects() until woken.
  std::vector<GameObject*> take_staged();
  void wake(const std::vector<GameObject*>& objs);  // Awake+OnEnable for a whole scene
  // Destroys held (built, never woken) objects, e.g. a staged scene that will not activate.
  void discard_held(const std::vector<Handle>& objs);
  void start_new_scripts();  // frame loop: Start before the first Update
  void update_scripts();
  void broadcast_focus(bool focused);
  void broadcast_pause(bool paused);
  RoutineScheduler& routines();
  // The live world, or null when none exists.
  static World* current();

 private:
  GameObject* copy_hierarchy(const GameObject& original, Transform* parent, const Vec3* position,
                             const Quat* rotation);
  void register_object(GameObject* go);
  void mark_destroyed(GameObject* go);
  void mark_destroyed(Component* c);
  void wake_objects(const std::vector<GameObject*>& objs);
  template <typename F>
  void each_active_script(F&& visit);
  // Where in order_ the objects that carry a script are, listed again after objects or
  // scripts came or went.
  const std::vector<size_t>& scripted() const;
  // Visits, in creation order, the objects that may carry a T until `visit` returns true.
  template <typename T, typename F>
  void each_candidate(F&& visit) const {
    if constexpr (std::is_base_of_v<Script, T>) {
      const std::vector<size_t>* at = &scripted();
      if constexpr (!std::is_same_v<T, Script>) {
        Carriers& c = carriers_[&typeid(T)];
        if (c.seen != scripts_now()) {
          c.at.clear();
          for (size_t i : *at)
            for (Script* s : order_[i]->scripts_)
              if (script_as<T>(s)) {
                c.at.push_back(i);
                break;
              }
          c.seen = scripts_now();
        }
        at = &c.at;
      }
      for (size_t i : *at)
        if (visit(order_[i])) return;
    } else if constexpr (std::is_same_v<T, Canvas>) {
      for (auto* o : order_)
        if (o->has_canvas() && visit(o)) return;
    } else {
      for (auto* o : order_)
        if (visit(o)) return;
    }
  }
  std::array<uint64_t, 2> scripts_now() const {
    return {order_changes_, GameObject::script_changes_};
  }
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<GameObject*> order_;
  uint64_t order_changes_ = 0;  // objects joined or left order_
  // What start_new_scripts last walked after: the hierarchy's epoch, the scripts' start
  // chances and order_changes_.
  std::array<uint64_t, 3> start_walk_seen_{0, 0, 0};
  // Where in order_ the objects that carry a script (`scripted_`) or one of a type (by type
  // in `carriers_`) are, each as of scripts_now() in its `seen`: the frame loop and the
  // searches for a script type skip the rest.
  struct Carriers {
    std::array<uint64_t, 2> seen{~uint64_t{0}, ~uint64_t{0}};
    std::vector<size_t> at;
  };
  mutable Carriers scripted_;
  mutable std::unordered_map<const std::type_info*, Carriers> carriers_;
  // find()'s index, as of order_changes_ and Object::renames() in by_name_seen_: for each
  // name (open addressing on its hash) where in order_ its first object is, plus one (0: a
  // free slot), and from each object where the next of its name is. Built once searches keep
  // coming with nothing changed between: a world still changing pays a scan per search.
  void index_names() const;
  mutable std::vector<uint32_t> name_slots_;
  mutable std::vector<uint32_t> next_named_;
  mutable std::array<uint64_t, 2> by_name_seen_{~uint64_t{0}, ~uint64_t{0}};
  mutable std::array<uint64_t, 2> find_seen_{~uint64_t{0}, ~uint64_t{0}};
  mutable int finds_unchanged_ = 0;
};

World& world();

}  // namespace manja::engine
