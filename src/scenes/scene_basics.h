#pragma once
// Pieces every scene has: the main camera and the no-internet notice that the connectivity
// helper shows and hides.
#include "engine/world.h"
#include "scenes/interface_kit.h"

namespace manja::scenes {

engine::GameObject* add_main_camera(engine::World& world);
// The notice and the helper that follows the connection with it.
engine::GameObject* add_no_internet_notice(ui::Kit& kit, engine::GameObject* canvas);

}  // namespace manja::scenes
