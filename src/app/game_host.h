#pragma once
// One game run: the save folder's lock, the save store and its preference cache, the
// analytics store, the headless device, the simulated ad networks and the script that
// delivers their callbacks, the analytics SDK, the engine with every scene registered and
// the first scene built and awake (no frame has run yet). Every frame ends with one commit
// of the frame's writes to each store.
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/sim/sim_networks.h"
#include "analytics/local_sdk.h"
#include "app/host_platform.h"
#include "backends/headless/headless_platform.h"
#include "backends/headless/null_renderer.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "platform/pref_backend.h"
#include "platform/record_backend.h"

namespace manja::sqlite {
class SaveLock;
}

namespace manja::app {

inline constexpr int kFrameRate = 60;
inline constexpr float kFrameTime = 1.0f / kFrameRate;
inline constexpr const char* kFirstScene = "ZP_Home";

struct HostOptions {
  uint64_t seed = 0;
  std::optional<std::string> save_dir;  // else the default save folder
  bool ads_test_panel = false;          // the developer's ads test panel over every scene
  // The screen the interface is laid out for (engine::Screen), from before anything is.
  int width = 1280, height = 720;
  // The language asked for (--lang); else the stored choice, else the one of `locales`
  // (the system's locale variables when not given; the console gives none: English).
  std::optional<std::string> language = std::nullopt;
  std::optional<std::vector<std::string>> locales = std::nullopt;
};

// How a run picks its language (scenes/languages.h).
struct LanguageStart {
  std::optional<std::string> chosen;
  std::vector<std::string> locales;
};

class GameHost {
 public:
  using SceneSetup = std::function<void(engine::SceneManager&)>;

  // Starts a run on `backend` (tests pass a MemoryPrefBackend) with the game's scenes, or
  // with those `setup` registers; analytics records go to `records` when given.
  GameHost(std::unique_ptr<platform::PrefBackend> backend, uint64_t seed,
           const SceneSetup& setup = {}, std::unique_ptr<platform::RecordBackend> records = {},
           const LanguageStart& language = {});
  ~GameHost();
  GameHost(const GameHost&) = delete;

  // Locks the save folder and opens its stores, printing their notices to `err`; on failure
  // prints why and returns null. No frame has run.
  static std::unique_ptr<GameHost> open(const HostOptions& options, std::ostream& err);

  // One frame of `dt` seconds (the device clock runs on with it), then its commit. False
  // while saving fails (save_error() says why).
  bool step(float dt = kFrameTime);
  // Commits what the game wrote since the last commit to both stores (analytics records of a
  // frame that also saved progress go with the next frame). While a store refuses, its next
  // try waits a moment (kRetrySeconds), so a locked file does not stall every frame; the
  // other store goes on.
  bool commit();
  // Why saving fails now; empty while it works.
  std::string save_error() const;

  engine::Engine& engine() { return *engine_; }
  // The headless platform the console drives and reads; the engine sees services().
  headless::HeadlessPlatform& platform() { return platform_; }
  // Where a front end puts its own device and haptics.
  HostPlatform& services() { return services_; }
  ads::sim::SimNetworks& ad_networks() { return *ad_networks_; }
  analytics::LocalSdk& analytics() { return *analytics_; }
  engine::Prefs& prefs() { return *prefs_; }
  // What the player should hear about the run's start (a stored value kept aside, a machine
  // clock out of range), as log lines; open() prints them.
  const std::vector<std::string>& start_notices() const { return start_notices_; }

  static constexpr double kRetrySeconds = 2;

 private:
  std::unique_ptr<sqlite::SaveLock> lock_;  // first in, last out
  std::unique_ptr<platform::PrefBackend> backend_;
  std::unique_ptr<engine::Prefs> prefs_;
  headless::HeadlessPlatform platform_;
  HostPlatform services_{platform_};
  headless::NullRenderer renderer_;
  std::unique_ptr<ads::sim::SimNetworks> ad_networks_;  // before the engine: scripts use them
  std::unique_ptr<analytics::LocalSdk> analytics_;
  std::unique_ptr<engine::Engine> engine_;  // last: scripts may still write prefs as it ends
  // While a store refuses, when it is tried again.
  std::chrono::steady_clock::time_point prefs_retry_at_{}, records_retry_at_{};
  bool records_waited_ = false;
  std::vector<std::string> start_notices_;
};

}  // namespace manja::app
