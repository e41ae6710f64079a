#pragma once
// A list of listeners fired by a widget (button click, press, release, slider change).
// Scene data binds an operation of a script by name, checked against the script's operation
// table when the binding is made (a misspelt name stops the scene's build, not a later click);
// those targets are Refs, so an event copied with its hierarchy points at the copies.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace manja::engine {

class Script;

class Event {
 public:
  // Aborts naming the script and the operation when `target` has no such operation or the
  // operation cannot take `arg`.
  void add(Script* target, std::string op, std::string arg = {});
  void add(std::function<void()> fn);
  void invoke() const;  // a listener whose target is gone is skipped
  size_t size() const { return listeners_.size(); }
  void clear() { listeners_.clear(); }

 private:
  struct Listener {
    Ref<Script> target;
    std::string op;
    std::string arg;
    std::function<void()> fn;
  };
  std::vector<Listener> listeners_;
};

}  // namespace manja::engine
