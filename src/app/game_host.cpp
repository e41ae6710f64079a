#include "app/game_host.h"

#include <ostream>

#include "app/ad_screen.h"
#include "backends/sqlite/save_dir.h"
#include "backends/sqlite/sqlite_pref_store.h"
#include "scenes/scene_registry.h"

namespace manja::app {

// Remembers the outcome of the latest write; the preference cache only knows whether any
// write ever failed.
class GameHost::WriteCheck final : public platform::PrefBackend {
 public:
  explicit WriteCheck(std::unique_ptr<platform::PrefBackend> inner) : inner_(std::move(inner)) {}
  std::vector<std::pair<std::string, platform::PrefValue>> load_all() override {
    return inner_->load_all();
  }
  bool write(const std::string& key, const platform::PrefValue& value) override {
    last_ok_ = inner_->write(key, value);
    return last_ok_;
  }
  bool write_batch(const std::vector<std::pair<std::string, platform::PrefValue>>& rows) override {
    last_ok_ = inner_->write_batch(rows);
    return last_ok_;
  }
  std::string error() const override { return inner_->error(); }
  bool last_ok() const { return last_ok_; }

 private:
  std::unique_ptr<platform::PrefBackend> inner_;
  bool last_ok_ = true;
};

GameHost::GameHost(std::unique_ptr<platform::PrefBackend> backend, uint64_t seed,
                   const SceneSetup& setup)
    : backend_(std::make_unique<WriteCheck>(std::move(backend))),
      prefs_(std::make_unique<engine::Prefs>(*backend_)),
      ad_networks_(std::make_unique<ads::sim::SimNetworks>(seed)),
      analytics_(std::make_unique<analytics::LocalSdk>()) {
  engine::set_current_prefs(prefs_.get());
  engine_ = std::make_unique<engine::Engine>(platform_, seed);
  engine_->set_renderer(&renderer_);
  if (setup)
    setup(engine_->scenes());
  else
    scenes::register_scenes(engine_->scenes());
  engine_->start(kFirstScene);
  if (!setup) add_ad_screen(engine_->world());
}

GameHost::~GameHost() {
  engine_.reset();
  engine::set_current_prefs(nullptr);
}

std::unique_ptr<GameHost> GameHost::open(const HostOptions& options, std::ostream& err) {
  std::string error;
  auto dir = sqlite::resolve_save_dir(options.save_dir, error);
  if (dir.empty()) {
    err << "manja: " << error << "\n";
    return nullptr;
  }
  auto opened = sqlite::SqlitePrefStore::open(dir);
  for (auto& notice : opened.notices) err << "manja: " << notice << "\n";
  if (!opened.store) {
    err << "manja: " << opened.error << "\n";
    return nullptr;
  }
  SceneSetup setup;
  if (options.ads_test_panel)
    setup = [](engine::SceneManager& s) { scenes::register_scenes(s, {.ads_test_panel = true}); };
  auto host = std::make_unique<GameHost>(std::move(opened.store), options.seed, setup);
  // Analytics records lie beside the save; without them the game still runs.
  std::string analytics_error;
  for (auto& notice : host->analytics().attach_store(dir, analytics_error))
    err << "manja: " << notice << "\n";
  if (!analytics_error.empty())
    err << "manja: " << analytics_error << "; analytics records are kept in memory only\n";
  return host;
}

bool GameHost::last_write_failed() const {
  return !backend_->last_ok();
}
std::string GameHost::write_error() const {
  return backend_->error();
}

void GameHost::step() {
  engine_->step(kFrameTime);
  platform_.advance(kFrameTime);
}

}  // namespace manja::app
