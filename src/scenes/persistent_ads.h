#pragma once
// The ad facade with its banner frame, promotion panels and waiting dialogs, the five
// network managers, the analytics front and the driver of the simulated networks: persistent
// managers every scene holds.
#include "engine/world.h"

namespace manja::scenes {

void add_ad_managers(engine::World& world);

}  // namespace manja::scenes
