/*
 * Keeps axis values by name, reading 0 for one never set, and hands out the live engine's Input or
 * one shared fallback.
 */
#include "engine/input.h"

#include "engine/engine.h"

namespace manja::engine {

float Input::get_axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::set_axis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it != axes_.end())
    it->second = value;
  else
    axes_.emplace(std::string(name), value);
}

Input& input() {
  if (Engine* e = current_engine()) return e->input();
  static Input fallback;
  return fallback;
}

}  // namespace manja::engine
