#pragma once
// The game's three scenes, by name: ZP_Home (the first), ZP_Loading and ZP_Kite_Fly.
#include "engine/scene_manager.h"

namespace manja::scenes {

inline constexpr const char* kHomeScene = "ZP_Home";
inline constexpr const char* kLoadingScene = "ZP_Loading";
inline constexpr const char* kKiteFlyScene = "ZP_Kite_Fly";

struct SceneOptions {
  bool ads_test_panel = false;  // the developer's ads test panel over every scene
};

void register_scenes(engine::SceneManager& scenes, const SceneOptions& options = {});

// Builders, one file each.
void build_zp_home(engine::World& world);
void build_zp_loading(engine::World& world);
void build_zp_kite_fly(engine::World& world);

}  // namespace manja::scenes
