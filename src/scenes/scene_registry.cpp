#include "scenes/scene_registry.h"

#include "scenes/interface_kit.h"

namespace manja::scenes {

void register_scenes(engine::SceneManager& scenes) {
  ui::install_theme();
  scenes.register_scene(kHomeScene, build_zp_home);
  scenes.register_scene(kLoadingScene, build_zp_loading);
  scenes.register_scene(kKiteFlyScene, build_zp_kite_fly);
}

}  // namespace manja::scenes
