/*
 * Registers the three scene builders with the scene manager, each wrapped so that the ads test
 * panel can be added after the scene's own objects.
 */
#include "scenes/scene_registry.h"

#include <utility>

#include "scenes/ads_test_panel.h"
#include "scenes/interface_kit.h"
#include "scenes/theme_setup.h"

namespace manja::scenes {

void register_scenes(engine::SceneManager& scenes, const SceneOptions& options) {
  ui::install_theme();
  using Builder = void (*)(engine::World&);
  const std::pair<const char*, Builder> builders[] = {
      {kHomeScene, build_zp_home},
      {kLoadingScene, build_zp_loading},
      {kKiteFlyScene, build_zp_kite_fly},
  };
  // Builder and flag are captured by copy, so the callback needs neither this table nor `options`
  // later.
  for (const auto& entry : builders)
    scenes.register_scene(
        entry.first, [build = entry.second, panel = options.ads_test_panel](engine::World& world) {
          build(world);
          if (panel) add_ads_test_panel(world);
        });
}

}  // namespace manja::scenes
