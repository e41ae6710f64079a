/*
 * Runs a script's lifecycle callbacks and its by-name operations for the engine. Each callback
 * goes through lifecycle::guarded, which logs an exception instead of letting it escape and counts
 * nesting in g_depth. Four flags per script record which callbacks it has had, so the deliver_
 * methods can be called repeatedly and in doubtful states without repeating one. Operations are
 * found in the OpTable that ops() returns, while routines and delayed invokes are handed to the
 * current World. Faults in scene wiring print what was being called and abort the program.
 */
#include "engine/script.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace manja::engine {

namespace lifecycle {

namespace {
// Number of guarded callbacks now on the stack: 1 inside an Awake, 2 when that Awake enables
// another script and its OnEnable runs. DepthGuard lowers it again even when the callback throws.
int g_depth = 0;
}

int callback_depth() {
  return g_depth;
}
DepthGuard::DepthGuard() {
  ++g_depth;
}
DepthGuard::~DepthGuard() {
  --g_depth;
}

void log_exception(Script& s, const char* what, const char* message) {
  debug_log_error("SCRIPT: " + std::string(s.type_name()) + "." + what + " threw: " + message);
}

}  // namespace lifecycle

void unwired_field(const Script& script, const char* field) {
  Engine* engine = current_engine();
  const std::string scene = engine ? engine->scenes().active_scene() : std::string();
  const GameObject* owner = script.game_object();
  std::fprintf(stderr,
               "SCENE: %.*s on \"%s\" calls through its field %s, which scene %s did not wire "
               "(or whose object is gone)\n",
               static_cast<int>(script.type_name().size()), script.type_name().data(),
               owner ? owner->name().c_str() : "", field, scene.empty() ? "(none)" : scene.c_str());
  std::abort();
}

void unbound_operation(const Script& script, std::string_view op, std::string_view arg) {
  Engine* engine = current_engine();
  const std::string scene = engine ? engine->scenes().active_scene() : std::string();
  const GameObject* owner = script.game_object();
  // A name that find() knows means the argument was at fault; otherwise the operation itself is
  // missing.
  std::string what = script.ops().find(op)
                         ? "the operation '" + std::string(op) +
                               "' with an argument it cannot take, '" + std::string(arg) + "'"
                         : "an operation it does not have, '" + std::string(op) + "'";
  std::fprintf(stderr, "SCENE: a listener binds %s on %.*s (\"%s\"; active scene %s)\n",
               what.c_str(), static_cast<int>(script.type_name().size()), script.type_name().data(),
               owner ? owner->name().c_str() : "", scene.empty() ? "(none)" : scene.c_str());
  std::abort();
}

bool OpTable::accepts(std::string_view name, std::string_view arg) const {
  auto it = ops_.find(name);
  if (it == ops_.end()) return false;
  int i = 0;
  float f = 0;
  switch (it->second.arg) {
    case Arg::None:
      return true;
    case Arg::Int:
      return parse_int(arg, i);
    case Arg::Float:
      return parse_float(arg, f);
  }
  return false;
}

// The whole text must be a number: "12" passes, while "", "+5" and "12x" are refused. Use out only
// after true, as "12x" has already written 12 to it.
bool OpTable::parse_int(std::string_view text, int& out) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// Unlike parse_int it takes a leading plus, which from_chars refuses. Infinity and NaN are refused
// too, and out is left untouched on failure.
bool OpTable::parse_float(std::string_view text, float& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  float v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

const OpTable& Script::ops() const {
  static const OpTable kNone;
  return kNone;
}

bool Script::call(std::string_view op, std::string_view arg) {
  const OpTable::Fn* fn = ops().find(op);
  if (!fn) return false;
  // Stays false when the operation throws, because guarded swallows the exception before the
  // assignment completes.
  bool ok = false;
  lifecycle::guarded(*this, "call", [&] { ok = (*fn)(*this, arg); });
  return ok;
}

void Script::start_routine(Routine r) {
  World* w = World::current();
  if (!w) {
    debug_log_error("ROUTINE: no world to run a routine of " + std::string(type_name()));
    return;
  }
  w->routines().start(*this, std::move(r));
}

void Script::stop_all_routines() {
  if (World* w = World::current()) w->routines().stop_for_script(handle());
}

void Script::invoke(std::string_view op, float delay) {
  if (World* w = World::current()) w->routines().invoke(*this, op, delay);
}

void Script::cancel_invoke() {
  if (World* w = World::current()) w->routines().cancel_invokes(handle());
}

// While the object is inactive nothing is delivered, but the start chance is still counted.
// Disabling needs no such test, since deliver_disable ignores a script that had no OnEnable.
void Script::on_enabled_changed() {
  GameObject* go = game_object();
  if (!go || go->held_ || go->is_destroying() || is_destroying()) return;
  if (enabled()) {
    ++lifecycle::start_chances;
    if (go->active_in_hierarchy()) deliver_wake();
  } else {
    deliver_disable();
  }
}

void Script::deliver_wake() {
  GameObject* go = game_object();
  if (!go || is_destroying() || go->is_destroying()) return;
  if (!awoken_) {
    // Set before the call, so that an Awake which toggles its own script and comes back here does
    // not run twice.
    awoken_ = true;
    ++lifecycle::start_chances;
    lifecycle::guarded(*this, "Awake", [this] { Awake(); });
  }
  // Awake may have destroyed or deactivated the object, or disabled this script.
  if (enabled() && !enable_notified_ && !is_destroying() && !go->is_destroying() &&
      go->active_in_hierarchy()) {
    enable_notified_ = true;
    lifecycle::guarded(*this, "OnEnable", [this] { OnEnable(); });
  }
}

void Script::deliver_disable() {
  if (!enable_notified_) return;
  // Cleared first, so a nested disable from within OnDisable finds nothing left to deliver.
  enable_notified_ = false;
  lifecycle::guarded(*this, "OnDisable", [this] { OnDisable(); });
}

void Script::deliver_start() {
  if (started_) return;
  // Marked even if Start then throws: a failed Start is not tried again.
  started_ = true;
  lifecycle::guarded(*this, "Start", [this] { Start(); });
}

void Script::deliver_destroy() {
  // Only a script that has been awake hears of its destruction.
  if (!awoken_ || destroy_notified_) return;
  destroy_notified_ = true;
  lifecycle::guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Script::reset_lifecycle() {
  awoken_ = false;
  started_ = false;
  enable_notified_ = false;
  destroy_notified_ = false;
}

}  // namespace manja::engine
