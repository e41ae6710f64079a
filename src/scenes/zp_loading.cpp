#include "scenes/scene_basics.h"
#include "scenes/scene_registry.h"

namespace manja::scenes {

void build_zp_loading(engine::World& world) {
  add_main_camera(world);
  add_canvas(world);
}

}  // namespace manja::scenes
