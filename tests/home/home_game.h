#pragma once
// A real game on in-memory prefs, entered on a Monday with the day's bonus already claimed
// (so the bonus canvas just waits to be closed), driven through console lines.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/console_lines.h"
#include "app/console/console.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace manja::home::testing {

class HomeGame : public ::testing::Test {
 protected:
  explicit HomeGame(const app::GameHost::SceneSetup& setup = {})
      : host_(std::make_unique<platform::MemoryPrefBackend>(), 7, setup), console_(host_) {
    engine::set_log_echo(false);
    ok("clock 2026-03-02T10:00:00");
    ok("setpref ACCEPT_DAY string Monday");
  }

  // Runs a line that must succeed and returns its data lines, without the "= " prefix.
  std::vector<std::string> ok(std::string_view line) {
    return test_support::run_ok(console_, line);
  }
  std::string prop(const std::string& obj, const std::string& key) {
    auto data = ok("prop " + obj + " " + key);
    return data.empty() ? std::string() : data.front();
  }
  // Device requests since the last call.
  std::vector<std::string> requests() { return host_.platform().take_requests(); }

  app::GameHost host_;
  app::console::Console console_;
};

}  // namespace manja::home::testing
