/*
 * Lets the engine tests see callbacks in order: Recorder scripts append to one process-wide
 * journal(), Hooked ones then run code supplied by the test, and EngineTest empties the journal
 * around each test. A test creates objects through w(), advances time with frames() and compares
 * the journal. Update calls are counted every time but enter the journal only on request.
 */
#pragma once
// Shared pieces of the engine tests: a do-nothing platform, a log capture and a fixture
// owning a live Engine driven by hand at 60 frames a second.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/script.h"

namespace manja::engine::testing {

// Clock, Network and Device are private bases, so callers get at them through the accessors, which
// hand out this same object.
class FakePlatform : public platform::Platform,
                     platform::Clock,
                     platform::Network,
                     platform::Device {
 public:
  platform::Clock& clock() override { return *this; }
  platform::Network& network() override { return *this; }
  platform::Haptics* haptics() override { return nullptr; }
  platform::Device& device() override { return *this; }

  platform::LocalTime now() override { return {}; }
  platform::Reachability reachability() override {
    return platform::Reachability::ViaLocalAreaNetwork;
  }
  void vibrate() override {}
  void open_url(std::string_view) override {}
  void share(std::string_view, std::string_view) override {}
  void quit() override {}
  void set_sleep_timeout(int) override {}
  platform::AppIdentity identity() override { return {}; }
  platform::SystemInfo system_info() override { return {}; }
};

using test_support::LogCapture;

// Every lifecycle call a Recorder hears, as "<object>.<Callback>".
inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public Script {
  MANJA_SCRIPT(Recorder)
 public:
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    ++updates;
    if (journal_updates) note("Update");
  }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  int updates = 0;
  bool journal_updates = false;

 private:
  void note(const char* what) {
    GameObject* go = game_object();
    // A script without an object is written as "?", for example "?.OnDestroy".
    journal().push_back((go ? go->name() : std::string("?")) + "." + what);
  }
};

// A Recorder whose callbacks can also run a test's own code.
class Hooked : public Recorder {
  MANJA_SCRIPT(Hooked)
 public:
  using Hook = std::function<void(Hooked&)>;
  Hook on_awake, on_enable, on_start, on_update, on_disable, on_destroy;
  // The entry is written before the hook runs, here and in the other callbacks, so the journal
  // keeps it even if the hook throws or destroys the object.
  void Awake() override {
    Recorder::Awake();
    run(on_awake);
  }
  void OnEnable() override {
    Recorder::OnEnable();
    run(on_enable);
  }
  void Start() override {
    Recorder::Start();
    run(on_start);
  }
  void Update() override {
    Recorder::Update();
    run(on_update);
  }
  void OnDisable() override {
    Recorder::OnDisable();
    run(on_disable);
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    run(on_destroy);
  }

 private:
  void run(const Hook& hook) {
    // Calling an empty std::function throws, and a hook the test left unset is empty.
    if (hook) hook(*this);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { journal().clear(); }
  // This body runs before the engine member goes, so entries written during its teardown are left
  // for the next constructor to clear.
  ~EngineTest() override { journal().clear(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kDt);
  }
  World& w() { return engine.world(); }

  static constexpr float kDt = 1.0f / 60.0f;
  // Members are built in this order and destroyed in reverse: the engine takes platform_ when it
  // is built, and log outlives both.
  LogCapture log;
  FakePlatform platform_;
  Engine engine{platform_, 7};
};

}  // namespace manja::engine::testing
