#pragma once
// The ad facade with its banner frame, promotion panels and waiting dialogs, the five
// network managers and the analytics front: persistent managers every scene holds. What
// serves their ads is the app's choice (see app/game_host).
#include "engine/world.h"

namespace manja::scenes {

void add_ad_managers(engine::World& world);

}  // namespace manja::scenes
