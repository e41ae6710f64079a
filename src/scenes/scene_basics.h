#pragma once
// Pieces every scene has: the main camera and the interface root.
#include "engine/world.h"

namespace manja::scenes {

// "Main Camera", tagged "MainCamera".
engine::GameObject* add_main_camera(engine::World& world);
// "Canvas", filling the screen.
engine::GameObject* add_canvas(engine::World& world);

}  // namespace manja::scenes
