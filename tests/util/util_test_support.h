/*
 * Gives each test a headless engine whose preferences live in memory and are installed as the
 * current ones until the fixture is destroyed. A log sink registers itself when built and
 * unregisters when destroyed, keeping lines in arrival order.
 */
#pragma once
// Shared by the helper-library tests: a headless engine with an in-memory preference store,
// and a capture of the debug log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/pref_backend.h"

namespace manja::util_test {

class LogCapture : public engine::LogSink {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  LogCapture() { engine::add_log_sink(this); }
  ~LogCapture() override { engine::remove_log_sink(this); }
  LogCapture(const LogCapture&) = delete;
  void write(engine::LogLevel level, std::string_view line) override {
    lines.push_back({level, std::string(line)});
  }
  std::vector<Line> lines;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { engine::set_current_prefs(&prefs_); }
  ~EngineTest() override { engine::set_current_prefs(nullptr); }

  engine::World& world() { return engine_.world(); }

  // Declaration order matters: platform_ must exist before engine_, and backend_ before prefs_.
  // log_ comes last, so it misses whatever is logged while engine_ is being constructed.
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_, 7};
  platform::MemoryPrefBackend backend_;
  engine::Prefs prefs_{backend_};
  LogCapture log_;
};

}  // namespace manja::util_test
