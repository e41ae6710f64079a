#pragma once
// The managers every scene holds and that survive scene loads: the first scene's copies
// stay, a later scene's copies remove themselves as they wake.
#include "engine/world.h"

namespace manja::scenes {

// Adds the sound manager "SOUND" (root object; one child per player, named after its field),
// then the ad facade, the five ad network managers and the analytics front.
void add_persistent_managers(engine::World& world);

}  // namespace manja::scenes
