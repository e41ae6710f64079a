/*
 * Keeps listeners of two kinds, plain functions and named script operations, and fires them in the
 * order they were added. A function that throws or an operation that reports failure is logged,
 * and the listeners after it still run.
 */
#include "engine/event.h"

#include <exception>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/script.h"

namespace manja::engine {

void Event::add(Script* target, std::string op, std::string arg) {
  // A null target skips this check and is still stored; invoke() passes over it.
  if (target && !target->ops().accepts(op, arg)) unbound_operation(*target, op, arg);
  listeners_.push_back({Ref<Script>(target), std::move(op), std::move(arg), {}});
}

void Event::add(std::function<void()> fn) {
  if (fn) listeners_.push_back({{}, {}, {}, std::move(fn)});
}

void Event::invoke() const {
  // A handler may add listeners (the vector can grow) or clear them: work on copies and
  // only over the listeners present when the event fired.
  for (size_t i = 0, n = listeners_.size(); i < n && i < listeners_.size(); ++i) {
    if (listeners_[i].fn) {
      std::function<void()> fn = listeners_[i].fn;
      try {
        fn();
      } catch (const std::exception& e) {
        debug_log_error(std::string("EVENT: listener threw: ") + e.what());
      } catch (...) {
        debug_log_error("EVENT: listener threw an unknown exception");
      }
      continue;
    }
    Script* s = listeners_[i].target.get();
    if (!s || s->is_destroying()) continue;
    GameObject* go = s->game_object();
    if (!go || go->is_destroying()) continue;
    std::string op = listeners_[i].op;
    std::string arg = listeners_[i].arg;
    if (!s->call(op, arg))
      debug_log_error("EVENT: operation '" + op + "' failed on " + std::string(s->type_name()) +
                      (arg.empty() ? std::string() : " with argument '" + arg + "'"));
  }
}

}  // namespace manja::engine
