#pragma once
// What a scene wires once its builder is done, reaching the built objects through the
// controller's fields: the ad button script, the sounds, and the pieces the home and the
// gameplay screens share (the money video, the rate button, the connectivity helper, the
// shop's animated eyes).
#include "engine/world.h"
#include "fight/play_area.h"
#include "home/home_screen.h"

namespace manja::scenes {

void wire_home(engine::World& world, home::HomeScreen& screen);
void wire_kite_fly(engine::World& world, fight::PlayArea& level);

}  // namespace manja::scenes
