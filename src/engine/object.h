#pragma once
// Every engine-owned thing (scene objects and their components) is an Object with a
// generation-checked handle. Scripts never keep raw pointers to other objects: they hold
// Ref<T>, which reads as absent once its target has been destroyed, so a reference that
// outlives a scene change or a destroyed opponent is simply null, never dangling.
//
// Copying a hierarchy (instantiate) installs a remap table for the duration of the copy;
// a Ref copied while it is active is pointed at the copy of its target when the target is
// inside the copied hierarchy. That is how a template's script fields end up referring to
// the copy's own children, with no per-script code.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace manja::engine {

struct Handle {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object;
class Component;
class Script;

namespace handles {
namespace detail {
struct Slot {
  Object* obj = nullptr;
  uint32_t generation = 1;
  bool taken = false;  // bound to an object or reserved for one
};
// Slot 0 stays unused so a zero handle is never live.
struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);
  std::vector<uint32_t> free;
  size_t live = 0;
};
inline Table& table() {
  static Table t;
  return t;
}
}  // namespace detail

// Resolves a handle to its live object, or nullptr when it was destroyed or never valid.
// Inline: every Ref dereference goes through it.
inline Object* resolve(Handle h) {
  auto& slots = detail::table().slots;
  if (h.index == 0 || h.index >= slots.size()) return nullptr;
  const detail::Slot& s = slots[h.index];
  return (s.taken && s.generation == h.generation) ? s.obj : nullptr;
}
// Number of live handles: for leak checks in tests and benchmarks.
size_t live_count();
// Ends the program naming the type a reference was for: a call through an absent reference
// would otherwise be a crash without a word.
[[noreturn]] void absent_target(const std::type_info& type);
// Holds a slot for an object about to be copied (instantiate); the copy takes it.
Handle reserve();
// Frees a reservation that no object took; a bound handle is left alone.
void release_unbound(Handle h);
}  // namespace handles

// Active only while a hierarchy is being copied; maps source handles to copy handles.
struct RemapTable {
  std::unordered_map<uint32_t, Handle> by_index;  // source index -> copy handle
  Handle map(Handle h) const;
  static RemapTable* current;  // main thread only
};

class Object {
 public:
  Object();
  Object(const Object& other);  // a copy gets its own handle (or the one reserved for it)
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  // Cheap type tests for the frame loop (no dynamic_cast per object per frame).
  virtual Script* as_script() { return nullptr; }
  virtual Component* as_component() { return nullptr; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) {
    name_ = std::move(n);
    ++renames_;
  }
  // Bumped by every set_name: invalidates lookups by name.
  static uint64_t renames() { return renames_; }

  // Marked as soon as destroy() has been requested and its time has come; the handle is
  // released at the end of the frame, after which every Ref to it reads as absent.
  bool is_destroying() const { return destroying_; }
  void mark_destroying() { destroying_ = true; }

 private:
  Handle handle_;
  std::string name_;
  bool destroying_ = false;
  static inline uint64_t renames_ = 0;
};

// Exact-type checks compare type_info addresses (one per type in our static binary) before
// falling back to dynamic_cast, which is slow on this toolchain (it compares type names).
template <typename T>
T* object_cast(Object* o) {
  if (!o) return nullptr;
  if constexpr (std::is_same_v<T, Script>) {
    return o->as_script();
  } else if constexpr (std::is_same_v<T, Component>) {
    return o->as_component();
  } else {
    // Script types: anything that is not a script is ruled out by one virtual call.
    if constexpr (std::is_base_of_v<Script, T>)
      if (!o->as_script()) return nullptr;
    if (&typeid(*o) == &typeid(T)) return static_cast<T*>(o);
    if constexpr (std::is_final_v<T>)
      return nullptr;
    else
      return dynamic_cast<T*>(o);
  }
}

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* obj) : h_(obj ? static_cast<const Object*>(obj)->handle() : Handle{}) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : h_(other.handle()) {}
  Ref(const Ref& other) { assign(other); }
  Ref& operator=(const Ref& other) {
    assign(other);
    return *this;
  }
  Ref& operator=(const T* obj) {
    h_ = obj ? static_cast<const Object*>(obj)->handle() : Handle{};
    seen_ = nullptr;
    return *this;
  }

  // nullptr when the target is gone (destroyed) or of another type. A handle names one
  // object for all time, so the cast made for the object it resolved to last is reused.
  T* get() const {
    Object* o = handles::resolve(h_);
    if (o != seen_) {
      seen_ = o;
      cast_ = object_cast<T>(o);
    }
    return o ? cast_ : nullptr;
  }
  // A call through an absent reference ends the program with a message (see absent_target).
  T* operator->() const { return present(); }
  T& operator*() const { return *present(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return h_ == o.h_; }
  Handle handle() const { return h_; }
  void reset() {
    h_ = {};
    seen_ = nullptr;
  }

 private:
  T* present() const {
    T* t = get();
    if (!t) [[unlikely]]
      handles::absent_target(typeid(T));
    return t;
  }
  void assign(const Ref& other) {
    Handle h = RemapTable::current ? RemapTable::current->map(other.h_) : other.h_;
    bool same = h == other.h_;
    h_ = h;
    seen_ = same ? other.seen_ : nullptr;
    cast_ = same ? other.cast_ : nullptr;
  }
  Handle h_;
  mutable Object* seen_ = nullptr;
  mutable T* cast_ = nullptr;
};

}  // namespace manja::engine
