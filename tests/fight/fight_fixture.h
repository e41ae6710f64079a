#pragma once
// A live engine on the headless platform with an in-memory save, stepped by hand at 60
// frames a second, for the gameplay scripts' own tests.
#include <gtest/gtest.h>

#include "backends/headless/headless_platform.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "platform/pref_backend.h"
#include "state/level_statics.h"

namespace manja::fight::testing {

class FightTest : public ::testing::Test {
 protected:
  FightTest() {
    engine::set_log_echo(false);
    engine::set_current_prefs(&prefs_);
    state::reset_level_statics();  // a test before this one may have left a level running
  }
  ~FightTest() override { engine::set_current_prefs(nullptr); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(kDt);
  }
  void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.999)); }
  engine::World& w() { return engine_.world(); }
  engine::Prefs& prefs() { return prefs_; }
  double now() { return engine_.time().time; }

  static constexpr float kDt = 1.0f / 60.0f;
  platform::MemoryPrefBackend backend_;
  engine::Prefs prefs_{backend_};
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_, 7};
};

}  // namespace manja::fight::testing
