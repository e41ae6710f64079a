#pragma once
// What a scene wires once its builder is done, reaching the built objects through the
// controller's fields: the ad button script, the sounds, and the pieces the home and the
// gameplay screens share (the money video, the rate button, the connectivity helper, the
// shop's animated eyes).
#include "engine/ui/button.h"
#include "engine/world.h"
#include "fight/play_area.h"
#include "home/home_screen.h"

namespace manja::scenes {

// `money_video` is the short-wallet dialog's watch button.
void wire_home(engine::World& world, home::HomeScreen& screen, engine::Button* money_video);
void wire_kite_fly(engine::World& world, fight::PlayArea& level);

}  // namespace manja::scenes
