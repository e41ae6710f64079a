#include "scenes/scene_wiring.h"

#include "scenes/sound_wiring.h"

namespace manja::scenes {

void wire_home(engine::World& world, home::HomeScreen& screen) {
  wire_home_sounds(world, screen);
}

void wire_kite_fly(engine::World& world, fight::PlayArea& level) {
  wire_kite_fly_sounds(world, level);
}

}  // namespace manja::scenes
