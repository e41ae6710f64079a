#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "engine/script.h"
#include "engine/time.h"

namespace manja::engine {

namespace {

// The newest live world. Each world remembers the one it replaced, so nested worlds have to end in
// reverse order.
World* g_current = nullptr;
// Slack in seconds for rounding in the summed clock: an object due at 3.0 already goes at about
// 2.99999 instead of a frame late.
constexpr double kTimeEpsilon = 1e-5;

// Depth first with the parent ahead of its children, so out[0] is go itself; copy_hierarchy takes
// its root from there. Marked objects are included, and callers filter them.
void collect_subtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  Transform* t = go->transform();
  for (size_t i = 0; i < t->child_count(); ++i)
    if (Transform* c = t->child(i))
      if (GameObject* g = c->game_object()) collect_subtree(g, out);
}

// Installs a remap table for one copy and restores the previous one on every exit path.
class RemapScope {
 public:
  explicit RemapScope(RemapTable* t) : previous_(RemapTable::current) { RemapTable::current = t; }
  ~RemapScope() { RemapTable::current = previous_; }
  RemapScope(const RemapScope&) = delete;

 private:
  RemapTable* previous_;
};

}  // namespace

// An unmarked object belongs to order_ or held. Once marked, it is the entry in doomed that leads
// to its delete.
struct World::Impl {
  World* previous = nullptr;
  bool staging = false;
  std::vector<GameObject*> staged_batch;  // built since set_staging(true)
  std::vector<GameObject*> held;          // built, not yet woken; owned here
  std::vector<GameObject*> doomed;        // marked, freed at the next flush
  std::vector<GameObject*> doomed_batch;  // reused by flush
  // Not owned here: the owner's components_ keeps each one alive until the flush erases it.
  std::vector<Component*> doomed_components;
  std::vector<Component*> doomed_components_batch;
  struct Delayed {
    // A handle and not a pointer, because the target may be freed some other way before it is due.
    Handle target;
    // Absolute game time: a delay of 3 requested at time 10 is stored as 13.
    double due;
  };
  std::vector<Delayed> delayed;
  RoutineScheduler routines;
};

World* World::current() {
  return g_current;
}

// For callers that need a world; code that may run without one should test World::current()
// instead.
World& world() {
  if (!g_current) {
    std::fputs("WORLD: world() called with no live world\n", stderr);
    std::abort();
  }
  return *g_current;
}

World::World() : impl_(std::make_unique<Impl>()) {
  impl_->previous = g_current;
  g_current = this;
}

World::~World() {
  // Scripts hear OnDisable and OnDestroy as on any destruction; a script that keeps creating
  // objects in OnDestroy gets a few rounds, then the rest is freed silently.
  for (int round = 0; round < 4 && (!order_.empty() || !impl_->held.empty()); ++round) {
    // A copy, because flush_destroyed edits both lists.
    std::vector<GameObject*> all = order_;
    all.insert(all.end(), impl_->held.begin(), impl_->held.end());
    for (GameObject* go : all)
      if (!go->transform()->parent()) mark_destroyed(go);
    for (GameObject* go : all) mark_destroyed(go);  // orphans whose parent went first
    flush_destroyed();
  }
  impl_->routines.clear();
  for (GameObject* go : order_) delete go;
  for (GameObject* go : impl_->held) delete go;
  order_.clear();
  if (g_current == this) g_current = impl_->previous;
}

RoutineScheduler& World::routines() {
  return impl_->routines;
}

void World::register_object(GameObject* go) {
  if (impl_->staging) {
    go->held_ = true;
    impl_->held.push_back(go);
    impl_->staged_batch.push_back(go);
  } else {
    order_.push_back(go);
    ++order_changes_;
  }
}

GameObject* World::create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  register_object(go);
  if (parent) go->transform()->set_parent(parent, false);
  return go;
}

GameObject* World::instantiate(const GameObject& original, Transform* parent) {
  return copy_hierarchy(original, parent, nullptr, nullptr);
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               Transform* parent) {
  return copy_hierarchy(original, parent, &position, &rotation);
}

// Clones the live subtree with handles reserved up front, rebuilds the parent and child links
// among the copies, then registers, places and wakes them. A null position or rotation leaves the
// cloned value. Placement comes before waking so that Awake already sees the final position.
GameObject* World::copy_hierarchy(const GameObject& original, Transform* parent,
                                  const Vec3* position, const Quat* rotation) {
  std::vector<GameObject*> sources;
  collect_subtree(const_cast<GameObject*>(&original), sources);
  // The original stays even if it is marked itself, so sources is never empty and copies.front()
  // is valid.
  std::erase_if(sources, [&](GameObject* g) { return g != &original && g->is_destroying(); });

  // Every copy's handle exists before any field is copied, so a Ref to a later sibling
  // remaps as well as one to an earlier one.
  RemapTable table;
  for (GameObject* s : sources) {
    table.by_index[s->handle().index] = handles::reserve();
    for (auto& c : s->components_)
      if (!c->is_destroying()) table.by_index[c->handle().index] = handles::reserve();
  }

  std::vector<GameObject*> copies;
  copies.reserve(sources.size());
  {
    RemapScope scope(&table);
    for (GameObject* s : sources) {
      auto* go = new GameObject(*s, GameObject::CopyTag{});
      for (auto& c : s->components_) {
        if (c->is_destroying()) continue;
        std::unique_ptr<Component> copy = c->clone();
        // The clone would otherwise count as awoken and started like its source, and would miss
        // its own Awake and Start.
        if (Script* sc = copy->as_script()) sc->reset_lifecycle();
        Component* raw = go->adopt(std::move(copy));
        // The transform_ shortcut must point at the copy's own Transform, which is found by
        // noticing when the source's Transform is the one being cloned.
        if (c.get() == s->transform_) go->transform_ = static_cast<Transform*>(raw);
      }
      copies.push_back(go);
    }
    for (size_t i = 0; i < sources.size(); ++i) {
      Transform* st = sources[i]->transform_;
      Transform* ct = copies[i]->transform_;
      ct->children_.clear();
      // A handle without a table entry maps to itself, so a child that was marked, and hence not
      // copied, drops out here.
      for (Handle h : st->children_)
        if (Handle m = table.map(h); m != h) ct->children_.push_back(m);
      // The root's old parent does not list the copy as a child, so the link is cleared.
      ct->parent_ = i == 0 ? Handle{} : table.map(st->parent_);
    }
    hierarchy::changed();
  }
  for (auto& [index, h] : table.by_index) handles::release_unbound(h);

  GameObject* root = copies.front();
  for (GameObject* go : copies) register_object(go);
  if (parent) {
    // Both ends of the link are written by hand, so the hierarchy change has to be announced as
    // well.
    root->transform_->parent_ = parent->handle();
    parent->children_.push_back(root->transform_->handle());
    hierarchy::changed();
  }
  if (position) root->transform_->set_position(*position);
  if (rotation) root->transform_->set_rotation(*rotation);
  if (!impl_->staging) wake_objects(copies);
  return root;
}

// Activity is tested when an object's turn comes, so one that an earlier Awake switched off is
// passed over. The index loop rereads the size because Awake may add components, which are then
// woken too.
void World::wake_objects(const std::vector<GameObject*>& objs) {
  for (GameObject* go : objs) {
    if (go->is_destroying() || !go->active_in_hierarchy()) continue;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      if (Script* s = go->components_[i]->as_script()) s->deliver_wake();
      if (go->is_destroying()) break;
    }
  }
}

// A zero, negative, infinite or NaN delay marks the object at once; a positive finite one only
// queues it, and it stays unmarked until due.
void World::destroy(Object* obj, float delay) {
  if (!obj) return;
  if (delay > 0 && std::isfinite(delay)) {
    impl_->delayed.push_back({obj->handle(), time().time + delay});
    return;
  }
  if (auto* go = object_cast<GameObject>(obj))
    mark_destroyed(go);
  else if (auto* c = obj->as_component())
    mark_destroyed(c);
}

// The flush also frees everything else marked earlier in the frame, not just obj.
void World::destroy_immediate(Object* obj) {
  if (!obj) return;
  destroy(obj, 0);
  // Inside a script callback the caller's frames may still use the object: free it at the
  // end of the frame instead.
  if (lifecycle::callback_depth() == 0) flush_destroyed();
}

// The whole subtree is marked before the first OnDisable runs, so callbacks see all of it as
// going, and a nested destroy of any part returns at once.
void World::mark_destroyed(GameObject* go) {
  if (go->is_destroying()) return;
  std::vector<GameObject*> subtree;
  collect_subtree(go, subtree);
  // Objects marked earlier are already in doomed; a second entry would delete them twice.
  std::erase_if(subtree, [](GameObject* g) { return g->is_destroying(); });
  for (GameObject* g : subtree) {
    g->mark_destroying();
    impl_->doomed.push_back(g);
    impl_->routines.stop_for_object(g->handle());
    for (auto& c : g->components_)
      if (Script* s = c->as_script()) impl_->routines.cancel_invokes(s->handle());
  }
  for (GameObject* g : subtree)
    for (size_t i = 0; i < g->components_.size(); ++i)
      if (Script* s = g->components_[i]->as_script()) s->deliver_disable();
}

void World::mark_destroyed(Component* c) {
  if (c->is_destroying()) return;
  GameObject* owner = c->game_object();
  if (!owner || owner->is_destroying()) return;  // goes with its object
  // Copying and flushing use transform_ without a null check, so it has to last as long as its
  // object.
  if (c == owner->transform_) {
    debug_log_error("WORLD: a Transform cannot be destroyed; destroy its object '" + owner->name() +
                    "' instead");
    return;
  }
  c->mark_destroying();
  impl_->doomed_components.push_back(c);
  if (Script* s = c->as_script()) {
    impl_->routines.stop_for_script(s->handle());
    impl_->routines.cancel_invokes(s->handle());
    s->deliver_disable();
  }
}

void World::tick_delayed_destroy(double game_time) {
  auto& delayed = impl_->delayed;
  for (size_t i = 0; i < delayed.size();) {
    if (game_time >= delayed[i].due - kTimeEpsilon) {
      // The entry is removed before destroy runs, since OnDisable may append to this list. The
      // last entry fills the gap and i stays put: removing A from A, B, C leaves C, B, and C is
      // checked next.
      Handle h = delayed[i].target;
      delayed[i] = delayed.back();
      delayed.pop_back();
      destroy(handles::resolve(h), 0);
    } else {
      ++i;
    }
  }
}

void World::flush_destroyed() {
  Impl& m = *impl_;
  while (!m.doomed.empty() || !m.doomed_components.empty()) {
    m.doomed_components_batch.clear();
    std::swap(m.doomed_components_batch, m.doomed_components);
    for (Component* c : m.doomed_components_batch) {
      GameObject* owner = c->game_object();
      if (!owner || owner->is_destroying()) continue;  // freed with its object below
      if (Script* s = c->as_script()) s->deliver_destroy();
    }
    for (Component* c : m.doomed_components_batch) {
      GameObject* owner = c->game_object();
      if (!owner || owner->is_destroying()) continue;
      m.routines.stop_for_script(c->handle());
      if (Script* s = c->as_script()) {
        std::erase(owner->scripts_, s);
        ++GameObject::script_changes_;
      }
      std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
    }

    m.doomed_batch.clear();
    std::swap(m.doomed_batch, m.doomed);
    for (GameObject* g : m.doomed_batch)
      for (size_t i = 0; i < g->components_.size(); ++i)
        if (Script* s = g->components_[i]->as_script()) s->deliver_destroy();
    for (GameObject* g : m.doomed_batch) {
      // Routines started after the destroy request (OnDisable, OnDestroy) end here too.
      m.routines.stop_for_object(g->handle());
      Transform* p = g->transform_->parent();
      if (p && !p->game_object()->is_destroying())
        std::erase(p->children_, g->transform_->handle());
    }
    std::erase_if(order_, [](GameObject* g) { return g->is_destroying(); });
    ++order_changes_;
    std::erase_if(m.held, [](GameObject* g) { return g->is_destroying(); });
    std::erase_if(m.staged_batch, [](GameObject* g) { return g->is_destroying(); });
    for (GameObject* g : m.doomed_batch) delete g;
    m.doomed_batch.clear();
  }
}

// Only roots are tested, so the survive flag has no effect on a child. Held objects are left
// alone, which lets a staged scene outlive the old one.
void World::destroy_scene_objects() {
  for (size_t i = 0; i < order_.size(); ++i) {
    GameObject* go = order_[i];
    if (!go->is_destroying() && !go->transform_->parent() && !go->dont_destroy_on_load())
      mark_destroyed(go);
  }
  flush_destroyed();
}

void World::set_staging(bool on) {
  impl_->staging = on;
  if (on) impl_->staged_batch.clear();
}

// The objects remain in held, and so owned by the world, until they are woken or discarded.
std::vector<GameObject*> World::take_staged() {
  return std::exchange(impl_->staged_batch, {});
}

void World::wake(const std::vector<GameObject*>& objs) {
  // Everything joins the world first so Awake can find any object of the scene.
  bool any_held = false;
  for (GameObject* go : objs) {
    if (!go->held_) continue;
    go->held_ = false;
    any_held = true;
    order_.push_back(go);
    ++order_changes_;
  }
  if (any_held) std::erase_if(impl_->held, [](GameObject* g) { return !g->held_; });
  wake_objects(objs);
}

// Takes handles because objects may have gone since staging; held_ spares those that were woken
// meanwhile.
void World::discard_held(const std::vector<Handle>& objs) {
  for (Handle h : objs) {
    auto* go = object_cast<GameObject>(handles::resolve(h));
    if (go && go->held_) mark_destroyed(go);
  }
  flush_destroyed();
}

// Visits the scripts of every live, active object that carries any, in creation order. An
// object that a callback destroys or deactivates gets no more calls from this walk.
template <typename F>
void World::each_active_script(F&& visit) {
  auto visit_object = [&](GameObject* go) {
    if (go->scripts_.empty() || go->is_destroying() || !go->active_in_hierarchy()) return;
    // By index: a script a callback adds to this object is visited in this walk too.
    auto& scripts = go->scripts_;
    for (size_t j = 0; j < scripts.size(); ++j) {
      visit(*scripts[j]);
      if (go->is_destroying() || !go->active_in_hierarchy()) break;
    }
  };
  // Most objects carry no script: the walk goes straight to those that do, as listed when
  // objects or scripts last came or went.
  const std::vector<size_t>& listed = scripted();
  const std::array<uint64_t, 2> now = scripted_.seen;
  // A callback that adds objects or scripts leaves the rest of the walk to the long way
  // round, which sees what it did as a walk over all objects would. (A search in a callback
  // may list the scripted objects again meanwhile.)
  auto changed = [&] { return scripts_now() != now; };
  const size_t n = order_.size();
  size_t next = 0;  // order_ before this is done with
  for (size_t k = 0; k < listed.size() && !changed(); ++k) {
    const size_t i = listed[k];
    visit_object(order_[i]);
    next = i + 1;
  }
  if (!changed()) return;
  for (size_t i = next; i < n && i < order_.size(); ++i) visit_object(order_[i]);
}

const std::vector<size_t>& World::scripted() const {
  if (scripted_.seen != scripts_now()) {
    scripted_.at.clear();
    for (size_t i = 0; i < order_.size(); ++i)
      if (!order_[i]->scripts_.empty()) scripted_.at.push_back(i);
    scripted_.seen = scripts_now();
  }
  return scripted_.at;
}

void World::start_new_scripts() {
  // A script is due its Start only after it woke or was enabled, or its object was shown,
  // moved or joined the world: with none of that since the last walk began, the walk would
  // find nothing. (A change during a walk leaves the next frame to walk again.)
  const std::array<uint64_t, 3> now{hierarchy::epoch, lifecycle::start_chances, order_changes_};
  if (now == start_walk_seen_) return;
  start_walk_seen_ = now;
  each_active_script([](Script& s) {
    if (!s.started_ && s.awoken_ && s.enabled() && !s.is_destroying()) s.deliver_start();
  });
}

// Requiring started_ keeps a script added during this walk from getting Update before Start.
void World::update_scripts() {
  each_active_script([](Script& s) {
    if (s.started_ && s.enabled() && !s.is_destroying())
      lifecycle::guarded(s, "Update", [&s] { s.Update(); });
  });
}

// Unlike Update, this reaches disabled scripts too, as long as they have awoken.
void World::broadcast_focus(bool focused) {
  each_active_script([focused](Script& s) {
    if (s.awoken_)
      lifecycle::guarded(s, "OnApplicationFocus", [&] { s.OnApplicationFocus(focused); });
  });
}

void World::broadcast_pause(bool paused) {
  each_active_script([paused](Script& s) {
    if (s.awoken_)
      lifecycle::guarded(s, "OnApplicationPause", [&] { s.OnApplicationPause(paused); });
  });
}

namespace {
constexpr uint32_t kNoNext = ~uint32_t{0};
// Searches in an unchanged world before the index is built.
constexpr int kFindsBeforeIndex = 4;
size_t name_hash(std::string_view name) {
  return std::hash<std::string_view>{}(name);
}
}  // namespace

void World::index_names() const {
  size_t slots = 16;
  while (slots < order_.size() * 2) slots *= 2;
  name_slots_.assign(slots, 0);
  next_named_.assign(order_.size(), kNoNext);
  // Backwards, so that each name's chain starts at its first object.
  for (size_t i = order_.size(); i-- > 0;) {
    const std::string_view name = order_[i]->name();
    size_t at = name_hash(name) & (slots - 1);
    while (name_slots_[at] && order_[name_slots_[at] - 1]->name() != name)
      at = (at + 1) & (slots - 1);
    if (name_slots_[at]) next_named_[i] = name_slots_[at] - 1;
    name_slots_[at] = static_cast<uint32_t>(i + 1);
  }
}

GameObject* World::find(std::string_view name) const {
  auto usable = [](GameObject* o) { return !o->is_destroying() && o->active_in_hierarchy(); };
  const std::array<uint64_t, 2> now{order_changes_, Object::renames()};
  if (now != by_name_seen_) {
    if (now != find_seen_) find_seen_ = now, finds_unchanged_ = 0;
    if (++finds_unchanged_ < kFindsBeforeIndex) {
      for (GameObject* o : order_)
        if (o->name() == name && usable(o)) return o;
      return nullptr;
    }
    index_names();
    by_name_seen_ = now;
  }
  const size_t mask = name_slots_.size() - 1;
  for (size_t at = name_hash(name) & mask; name_slots_[at]; at = (at + 1) & mask) {
    uint32_t i = name_slots_[at] - 1;
    if (order_[i]->name() != name) continue;
    for (; i != kNoNext; i = next_named_[i])
      if (usable(order_[i])) return order_[i];
    return nullptr;
  }
  return nullptr;
}

GameObject* World::find_with_tag(std::string_view tag) const {
  for (GameObject* o : order_)
    if (!o->is_destroying() && o->tag() == tag && o->active_in_hierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> World::find_all(std::string_view name) const {
  std::vector<GameObject*> out;
  for (GameObject* o : order_)
    if (!o->is_destroying() && o->name() == name) out.push_back(o);
  return out;
}

}  // namespace manja::engine
