#include "scenes/home_startup_stub.h"
#include "scenes/scene_basics.h"
#include "scenes/scene_registry.h"

namespace manja::scenes {

void build_zp_home(engine::World& world) {
  add_main_camera(world);
  add_canvas(world);
  world.create("HomeStartup")->add_component<HomeStartupStub>();
}

}  // namespace manja::scenes
