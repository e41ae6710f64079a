/*
 * A component reaches its object through the owner pointer; with no owner yet, transform() is null
 * and a Behaviour counts as inactive.
 */
#include "engine/component.h"

#include "engine/game_object.h"

namespace manja::engine {

Transform* Component::transform() const {
  GameObject* go = game_object();
  return go ? go->transform() : nullptr;
}

void Behaviour::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  on_enabled_changed();
}

bool Behaviour::is_active_and_enabled() const {
  if (!enabled_) return false;
  GameObject* go = game_object();
  return go && go->active_in_hierarchy();
}

}  // namespace manja::engine
