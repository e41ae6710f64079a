#pragma once
// One game run: the save store, the preference cache, the headless device, the simulated ad
// networks, the analytics SDK, the engine with every scene registered and the first scene
// built and awake (no frame has run yet).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "ads/sim/sim_networks.h"
#include "analytics/local_sdk.h"
#include "backends/headless/headless_platform.h"
#include "backends/headless/null_renderer.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "platform/pref_backend.h"

namespace manja::app {

inline constexpr int kFrameRate = 60;
inline constexpr float kFrameTime = 1.0f / kFrameRate;
inline constexpr const char* kFirstScene = "ZP_Home";

struct HostOptions {
  uint64_t seed = 0;
  std::optional<std::string> save_dir;  // else the default save folder
  bool ads_test_panel = false;          // the developer's ads test panel over every scene
};

class GameHost {
 public:
  using SceneSetup = std::function<void(engine::SceneManager&)>;

  // Starts a run on `backend` (tests pass a MemoryPrefBackend) with the game's scenes, or
  // with those `setup` registers.
  GameHost(std::unique_ptr<platform::PrefBackend> backend, uint64_t seed,
           const SceneSetup& setup = {});
  ~GameHost();
  GameHost(const GameHost&) = delete;

  // Opens the save folder's store, printing its notices to `err`; on failure prints why and
  // returns null.
  static std::unique_ptr<GameHost> open(const HostOptions& options, std::ostream& err);

  // One frame of kFrameTime; the device clock runs on with it.
  void step();

  engine::Engine& engine() { return *engine_; }
  headless::HeadlessPlatform& platform() { return platform_; }
  ads::sim::SimNetworks& ad_networks() { return *ad_networks_; }
  analytics::LocalSdk& analytics() { return *analytics_; }
  engine::Prefs& prefs() { return *prefs_; }
  // Whether the latest preference write failed to reach the store, and why.
  bool last_write_failed() const;
  std::string write_error() const;

 private:
  class WriteCheck;
  std::unique_ptr<WriteCheck> backend_;
  std::unique_ptr<engine::Prefs> prefs_;
  headless::HeadlessPlatform platform_;
  headless::NullRenderer renderer_;
  std::unique_ptr<ads::sim::SimNetworks> ad_networks_;  // before the engine: scripts use them
  std::unique_ptr<analytics::LocalSdk> analytics_;
  std::unique_ptr<engine::Engine> engine_;  // last: scripts may still write prefs as it ends
};

}  // namespace manja::app
