#include "app/game_host.h"

#include <cstdlib>
#include <ostream>

#include "ads/sim/sim_pump.h"
#include "app/ad_screen.h"
#include "backends/sqlite/save_dir.h"
#include "backends/sqlite/save_lock.h"
#include "backends/sqlite/sqlite_pref_store.h"
#include "backends/sqlite/sqlite_record_store.h"
#include "platform/printable.h"
#include "scenes/languages.h"
#include "scenes/scene_registry.h"
#include "state/foreign_values.h"

namespace manja::app {

using platform::printable;

GameHost::GameHost(std::unique_ptr<platform::PrefBackend> backend, uint64_t seed,
                   const SceneSetup& setup, std::unique_ptr<platform::RecordBackend> records,
                   const LanguageStart& language)
    : backend_(std::move(backend)),
      prefs_(std::make_unique<engine::Prefs>(*backend_)),
      ad_networks_(std::make_unique<ads::sim::SimNetworks>(seed)),
      analytics_(std::make_unique<analytics::LocalSdk>()) {
  if (records) analytics_->attach_store(std::move(records));
  // Before any scene can write over a value the save holds in a foreign type.
  start_notices_ = state::keep_foreign_values_aside(*prefs_);
  if (const std::string& clock = platform_.headless_clock().note(); !clock.empty())
    start_notices_.push_back(clock);
  engine::set_current_prefs(prefs_.get());
  scenes::start_language(language.chosen, language.locales);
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
  LanguageStart language{options.language, {}};
  language.locales = options.locales ? *options.locales : scenes::system_locales(std::getenv);
  auto host = std::make_unique<GameHost>(std::move(prefs.store), options.seed, setup,
                                         std::move(records.store), language);
  host->lock_ = std::move(lock);
  for (const auto& notice : host->start_notices()) say(notice);
  host->engine().screen().width = options.width;
  host->engine().screen().height = options.height;
  return host;
}

bool GameHost::step(float dt) {
  engine_->step(dt);
  platform_.advance(dt);
  return commit();
}

namespace {

using SteadyClock = std::chrono::steady_clock;

// A store that refused its last commit waits until `retry_at` before it is tried again.
bool waiting(bool failing, SteadyClock::time_point retry_at, SteadyClock::time_point now) {
  return failing && now < retry_at;
}

// One store's commit, unless it is `waiting`.
template <typename Commit>
bool commit_unless_waiting(bool waiting, SteadyClock::time_point& retry_at,
                           SteadyClock::time_point now, const Commit& commit) {
  if (waiting) return false;
  if (commit()) return true;
  retry_at = now + std::chrono::duration_cast<SteadyClock::duration>(
                       std::chrono::duration<double>(GameHost::kRetrySeconds));
  return false;
}

}  // namespace

bool GameHost::commit() {
  const auto now = SteadyClock::now();
  // Each store waits out only its own refusal: the other's records need not wait for it. A
  // frame that saved progress leaves its analytics records to the next frame, so that it
  // waits for one sync, not two (on one disk two syncs take twice as long, side by side or
  // not); they wait one frame at most.
  const bool prefs_waiting = waiting(prefs_->failed(), prefs_retry_at_, now);
  const bool records_failing = !analytics_->save_error().empty();
  const bool saving_progress = prefs_->uncommitted() && !prefs_waiting;
  const bool prefs_ok =
      commit_unless_waiting(prefs_waiting, prefs_retry_at_, now, [&] { return prefs_->commit(); });
  bool records_ok = !records_failing;
  if (saving_progress && analytics_->has_unsaved() && !records_waited_) {
    records_waited_ = true;
  } else {
    records_waited_ = false;
    records_ok =
        commit_unless_waiting(waiting(records_failing, records_retry_at_, now), records_retry_at_,
                              now, [&] { return analytics_->commit(); });
  }
  return prefs_ok && records_ok;
}

std::string GameHost::save_error() const {
  if (prefs_->failed()) return prefs_->save_error();
  return analytics_ ? analytics_->save_error() : std::string();
}

}  // namespace manja::app
