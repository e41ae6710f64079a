#pragma once
// The managers every scene carries (ads, analytics, sound) live for the whole run: the first
// copy to wake survives every scene load and is the class's instance; the copy a later scene
// brings removes its own object in Awake, before it ever starts.
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/world.h"

namespace manja::engine {

// Call first thing in Awake. True when `self` is the instance (and now survives scene loads);
// false when another copy already is, and `self`'s object is then on its way out.
template <class T>
bool keep_first_copy(T& self, Ref<T>& instance) {
  if (instance && instance.get() != &self) {
    world().destroy(self.game_object());
    return false;
  }
  instance = &self;
  self.game_object()->set_dont_destroy_on_load(true);
  return true;
}

}  // namespace manja::engine
