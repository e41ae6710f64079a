#pragma once
// Game scripts derive from Script. Lifecycle, in this order:
//   Awake      once, when its object is first active in the hierarchy (for a copy made
//              during a frame: inside the copy call; for a scene: after the whole scene is
//              built, in creation order)
//   OnEnable   each time it becomes enabled and active; a scene's scripts all get Awake and
//              OnEnable before any of them gets Start
//   Start      once, just before its first Update
//   Update     every frame while enabled and active
//   OnDisable  at once when disabled, deactivated or destroyed
//   OnDestroy  when the destruction happens (end of frame)
// A script whose object is destroyed in Awake never gets Start or Update.
//
// Operations are registered by name (ops()) for buttons, invoke() and the console's `call`.
#include <charconv>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace manja::engine {

class BoxCollider;
class Script;

class OpTable {
 public:
  // Returns false when the argument cannot be parsed for the operation.
  using Fn = std::function<bool(Script&, std::string_view arg)>;

  template <class T>
  OpTable& add(std::string name, void (T::*m)()) {
    return put(std::move(name), Arg::None, [m](Script& s, std::string_view) {
      (static_cast<T&>(s).*m)();
      return true;
    });
  }
  template <class T>
  OpTable& add(std::string name, void (T::*m)(int)) {
    return put(std::move(name), Arg::Int, [m](Script& s, std::string_view arg) {
      int v = 0;
      if (!parse_int(arg, v)) return false;
      (static_cast<T&>(s).*m)(v);
      return true;
    });
  }
  template <class T>
  OpTable& add(std::string name, void (T::*m)(float)) {
    return put(std::move(name), Arg::Float, [m](Script& s, std::string_view arg) {
      float v = 0;
      if (!parse_float(arg, v)) return false;
      (static_cast<T&>(s).*m)(v);
      return true;
    });
  }
  const Fn* find(std::string_view name) const {
    auto it = ops_.find(name);
    return it == ops_.end() ? nullptr : &it->second.fn;
  }
  // Whether `name` is an operation here that takes `arg` (an operation without an argument
  // ignores whatever it is given), checked without running it.
  bool accepts(std::string_view name, std::string_view arg) const;
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : ops_) out.push_back(k);
    return out;
  }
  static bool parse_int(std::string_view text, int& out);
  static bool parse_float(std::string_view text, float& out);

 private:
  enum class Arg { None, Int, Float };
  struct Op {
    Arg arg;
    Fn fn;
  };
  OpTable& put(std::string name, Arg arg, Fn fn) {
    ops_[std::move(name)] = Op{arg, std::move(fn)};
    return *this;
  }
  std::map<std::string, Op, std::less<>> ops_;
};

class Script : public Behaviour {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Operations callable by name; scripts with handlers override this.
  virtual const OpTable& ops() const;
  // Runs a registered operation now. False when it is unknown or its argument is invalid.
  bool call(std::string_view op, std::string_view arg = {});

  // Starts a routine owned by this script's object; it runs at once up to its first wait.
  void start_routine(Routine r);
  void stop_all_routines();
  // Runs a registered operation after delay seconds of scaled time.
  void invoke(std::string_view op, float delay);
  void cancel_invoke();

  // Lifecycle bookkeeping used by the engine.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  Script* as_script() override { return this; }

 protected:
  void on_enabled_changed() override;

 private:
  friend class World;
  friend class GameObject;
  // Awake when first active, then OnEnable when enabled; each at most once per state change.
  void deliver_wake();
  void deliver_disable();
  void deliver_start();
  void deliver_destroy();
  // A copy starts its lifecycle afresh.
  void reset_lifecycle();
  bool awoken_ = false;
  bool started_ = false;
  bool enable_notified_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroy_notified_ = false;
};

namespace lifecycle {
// Bumped whenever a script wakes or is enabled: a chance that one is now due its Start.
inline uint64_t start_chances = 0;
// Runs a script callback; an exception is logged with the script and callback name and goes
// no further. Nested depth tells destroy_immediate whether freeing now is safe.
template <typename F>
void guarded(Script& s, const char* what, F&& f);
int callback_depth();
void log_exception(Script& s, const char* what, const char* message);
struct DepthGuard {
  DepthGuard();
  ~DepthGuard();
};
}  // namespace lifecycle

template <typename F>
void lifecycle::guarded(Script& s, const char* what, F&& f) {
  DepthGuard depth;
  try {
    f();
  } catch (const std::exception& e) {
    log_exception(s, what, e.what());
  } catch (...) {
    log_exception(s, what, "unknown exception");
  }
}

// Defines clone() and type_name() for a script class; type_name() is the class name the
// console's `call Class.Operation` uses.
#define MANJA_SCRIPT(Type) MANJA_COMPONENT(Type)

// A field the scene wires, for a call through it inside one of the script's own functions:
// `MANJA_WIRED(Target_FillBar)->set_fill_amount(x)`. A field its scene never wired, or whose
// object is gone, ends the program naming the script, its object, the field and the scene,
// where a call through the bare field would crash without a word.
#define MANJA_WIRED(field) (::manja::engine::wired((field), *this, #field))

[[noreturn]] void unwired_field(const Script& script, const char* field);
// A binding made by scene data names an operation its target lacks, or an argument the
// operation cannot take: a fault of the scene builder, stopped where it is made.
[[noreturn]] void unbound_operation(const Script& script, std::string_view op,
                                    std::string_view arg);

template <class T>
T* wired(const Ref<T>& field, const Script& script, const char* name) {
  T* target = field.get();
  if (!target) [[unlikely]]
    unwired_field(script, name);
  return target;
}

}  // namespace manja::engine
