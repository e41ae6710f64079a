#pragma once
// The real gameplay scene on in-memory prefs, stepped by hand: for what only the whole scene
// shows (the camera's framing, the cues, the hold buttons).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/game_host.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"
#include "fight/kite_framing.h"
#include "platform/pref_backend.h"
#include "scenes/scene_registry.h"

namespace manja::fight::testing {

// The worst framing of the player's kite seen over a run: its smallest distance to a view
// edge (viewport units; -1 once it was behind the camera) and its smallest drawn size (dp).
struct WorstFraming {
  float edge = 0.5f;
  float dp = 1e9f;
  // Takes in the kite as `cam` shows it now; where that is on the view.
  engine::ViewportPosition see(const engine::Camera& cam, const KiteFraming& framing) {
    const auto v = cam.viewport_position(framing.Kite->position());
    edge = std::min({edge, v.in_front ? 0.5f : -1.0f, v.x, 1 - v.x, v.y, 1 - v.y});
    dp = std::min(dp, framing.drawn_dp());
    return v;
  }
};

class FightScene : public ::testing::Test {
 protected:
  explicit FightScene(uint64_t seed = 7)
      : host_(std::make_unique<platform::MemoryPrefBackend>(), seed) {
    engine::set_log_echo(false);
  }
  void enter_level(int level = 1) {
    frames(2);
    host_.prefs().set_int("M_LEVEL_NO", level);
    host_.engine().scenes().load_scene(scenes::kKiteFlyScene);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) host_.step();
  }
  void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.999)); }
  engine::GameObject* find(std::string_view name) { return host_.engine().world().find(name); }
  template <class T>
  T* get(std::string_view name) {
    auto* o = find(name);
    return o ? o->get_component<T>() : nullptr;
  }

  app::GameHost host_;
};

}  // namespace manja::fight::testing
