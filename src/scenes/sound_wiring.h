#pragma once
// The sound manager's music and effects wired to what a player sees and does in each scene:
// the menu music on the home screen and the gameplay music in a level, the wheel's spin
// click, the result panels' sounds, the horn as an engagement begins, the coin sound as
// coins are credited and the clock alert when the wheel's video wait is over.
#include "engine/world.h"
#include "fight/play_area.h"
#include "home/home_screen.h"

namespace manja::scenes {

// After the home scene's controller and its wheel canvas are built.
void wire_home_sounds(engine::World& world, home::HomeScreen& screen);
// After the level controller and its result panels are built.
void wire_kite_fly_sounds(engine::World& world, fight::PlayArea& level);

}  // namespace manja::scenes
