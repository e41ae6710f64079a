#include "app/game_host.h"

#include <ostream>

#include "ads/sim/sim_pump.h"
#include "app/ad_screen.h"
#include "app/printable.h"
#include "backends/sqlite/save_dir.h"
#include "backends/sqlite/save_lock.h"
#include "backends/sqlite/sqlite_pref_store.h"
#include "backends/sqlite/sqlite_record_store.h"
#include "scenes/scene_registry.h"

namespace manja::app {

GameHost::GameHost(std::unique_ptr<platform::PrefBackend> backend, uint64_t seed,
                   const SceneSetup& setup, std::unique_ptr<platform::RecordBackend> records)
    : backend_(std::move(backend)),
      prefs_(std::make_unique<engine::Prefs>(*backend_)),
      ad_networks_(std::make_unique<ads::sim::SimNetworks>(seed)),
      analytics_(std::make_unique<analytics::LocalSdk>()) {
  if (records) analytics_->attach_store(std::move(records));
  engine::set_current_prefs(prefs_.get());
  engine_ = std::make_unique<engine::Engine>(services_, seed);
  engine_->set_renderer(&renderer_);
  if (setup)
    setup(engine_->scenes());
  else
    scenes::register_scenes(engine_->scenes());
  // The simulated networks' callbacks, once a frame ahead of the scenes' scripts; it
  // survives every scene load.
  engine_->world().create("AdSimulator")->add_component<ads::sim::SimPump>();
  engine_->start(kFirstScene);
  add_ad_screen(engine_->world());
  commit();  // what the first scene wrote while waking
}

GameHost::~GameHost() {
  engine_.reset();
  commit();
  analytics_.reset();  // commits what the last frame left
  engine::set_current_prefs(nullptr);
}

std::unique_ptr<GameHost> GameHost::open(const HostOptions& options, std::ostream& err) {
  auto say = [&err](const std::string& line) { err << "manja: " << printable(line) << "\n"; };
  std::string error;
  auto dir = sqlite::resolve_save_dir(options.save_dir, error);
  if (dir.empty()) {
    say(error);
    return nullptr;
  }
  // Before any file is opened: a second copy must not even move a bad save aside.
  auto lock = sqlite::SaveLock::acquire(dir, error);
  if (!lock) {
    say(error);
    return nullptr;
  }
  auto prefs = sqlite::SqlitePrefStore::open(dir);
  for (auto& notice : prefs.notices) say(notice);
  if (!prefs.store) {
    say(prefs.error);
    return nullptr;
  }
  auto records = sqlite::SqliteRecordStore::open(dir);
  for (auto& notice : records.notices) say(notice);
  if (!records.store) {
    say(records.error);
    return nullptr;
  }
  SceneSetup setup;
  if (options.ads_test_panel)
    setup = [](engine::SceneManager& s) { scenes::register_scenes(s, {.ads_test_panel = true}); };
  auto host = std::make_unique<GameHost>(std::move(prefs.store), options.seed, setup,
                                         std::move(records.store));
  host->lock_ = std::move(lock);
  host->engine().screen().width = options.width;
  host->engine().screen().height = options.height;
  return host;
}

bool GameHost::step(float dt) {
  engine_->step(dt);
  platform_.advance(dt);
  return commit();
}

bool GameHost::commit() {
  const bool failing = !save_error().empty();
  const auto now = std::chrono::steady_clock::now();
  if (failing && now < next_try_) return false;
  // Both, even when the first refuses: the other's records need not wait for it. A frame
  // that saved progress leaves its analytics records to the next frame, so that it waits for
  // one sync, not two (on one disk two syncs take twice as long, side by side or not); they
  // wait one frame at most.
  const bool saving_progress = prefs_->uncommitted();
  const bool prefs_ok = prefs_->commit();
  bool records_ok = true;
  if (saving_progress && analytics_->has_unsaved() && !records_waited_) {
    records_waited_ = true;
  } else {
    records_waited_ = false;
    records_ok = analytics_->commit();
  }
  if (prefs_ok && records_ok) return true;
  next_try_ = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(kRetrySeconds));
  return false;
}

std::string GameHost::save_error() const {
  if (prefs_->failed()) return prefs_->save_error();
  return analytics_ ? analytics_->save_error() : std::string();
}

}  // namespace manja::app
