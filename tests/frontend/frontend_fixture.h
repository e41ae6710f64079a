#pragma once
// A game on an in-memory save drawn by the real renderer into an offscreen framebuffer.
// One offscreen context serves the whole program; every test skips, saying why, when EGL
// cannot start on the machine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/front/play_ads.h"
#include "app/game_host.h"
#include "backends/sdl/offscreen.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace manja::frontend_testing {

// Kept for the whole program and never closed: closing would unload the GL driver, whose
// own allocations the leak checker would then see without their owner.
inline sdl::OffscreenRenderer* offscreen(std::string* why) {
  static std::string reason;
  static sdl::OffscreenRenderer* r = sdl::OffscreenRenderer::open(640, 360, &reason).release();
  if (why) *why = reason;
  return r;
}

class FrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    renderer_ = offscreen(&why);
    if (!renderer_) GTEST_SKIP() << "offscreen drawing cannot start here: " << why;
    renderer_->resize(640, 360);
    app::show_ads(renderer_->frame());
    engine::set_log_echo(false);
    host_ = std::make_unique<app::GameHost>(std::make_unique<platform::MemoryPrefBackend>(), 11);
    // The home screen's first start writes the save's first values, as a player's would.
    frames(30);
  }
  void TearDown() override { host_.reset(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) host_->step();
  }
  engine::World& world() { return host_->engine().world(); }
  // Loads a scene as a script would and runs until it is active.
  void go_to(const std::string& scene) {
    host_->engine().scenes().load_scene(scene);
    for (int i = 0; i < 600 && host_->engine().scenes().active_scene() != scene; ++i) frames(1);
    ASSERT_EQ(host_->engine().scenes().active_scene(), scene);
  }
  engine::GameObject* shown(const std::string& name) {
    for (auto* o : world().find_all(name))
      if (o->active_in_hierarchy()) return o;
    return nullptr;
  }
  // Draws a frame, as the screen would show it now.
  void draw() { renderer_->frame().render(world()); }

  sdl::OffscreenRenderer* renderer_ = nullptr;
  std::unique_ptr<app::GameHost> host_;
};

}  // namespace manja::frontend_testing
