/*
 * Keeps analytics records in memory and, once a store is attached, queues a stored copy of each
 * until commit() hands the whole queue over. Installation is a chain through g_installed: a new
 * LocalSdk takes the place of the current one and puts it back when destroyed.
 */
#include "analytics/local_sdk.h"

#include "engine/engine.h"

namespace manja::analytics {

namespace {
AnalyticsSdk* g_installed = nullptr;
}  // namespace

AnalyticsSdk& analytics_sdk() {
  if (!g_installed) {
    // Its constructor sets g_installed, which the return below relies on.
    static LocalSdk fallback;  // a bare test world: records in memory only
  }
  return *g_installed;
}

void install_analytics_sdk(AnalyticsSdk* sdk) {
  g_installed = sdk;
}

LocalSdk::LocalSdk() : previous_(g_installed) {
  g_installed = this;
}

LocalSdk::~LocalSdk() {
  commit();
  // Skipped when another SDK was installed later, so that one stays in place.
  if (g_installed == this) g_installed = previous_;
}

void LocalSdk::attach_store(std::unique_ptr<platform::RecordBackend> store) {
  store_ = std::move(store);
}

bool LocalSdk::commit() {
  if (!store_) return true;
  if (unsaved_.empty()) {
    store_->idle();
    return true;
  }
  // A refused append keeps the queue, so the next commit sends these records again with any newer
  // ones.
  if (!store_->append(unsaved_)) {
    refusals_.refused(unsaved_.size(), store_->error());
    return false;
  }
  ++commits_;
  unsaved_.clear();
  refusals_.cleared();
  return true;
}

void LocalSdk::request_tracking_authorization(std::function<void(TrackingAuthorization)> listener) {
  // Nothing here tracks across apps, so the answer is the one a player who was never asked
  // gives.
  if (listener) listener(TrackingAuthorization::NotDetermined);
}

void LocalSdk::add_ad_event(AdAction action, AdType type, const std::string& sdk_name,
                            const std::string& placement) {
  add(Record::ad(action, type, sdk_name, placement));
}

void LocalSdk::add_progression_event(ProgressionStatus status, const std::string& name) {
  add(Record::progression(status, name, std::nullopt));
}

void LocalSdk::add_progression_event(ProgressionStatus status, const std::string& name, int score) {
  add(Record::progression(status, name, score));
}

void LocalSdk::add(Record r) {
  if (auto* e = engine::current_engine()) r.at = e->platform().clock().now().seconds_since_epoch;
  // Without a store nothing is queued, so records added before attach_store() stay in memory only.
  if (store_) unsaved_.push_back(to_stored(r));
  records_.push_back(std::move(r));
}

std::vector<Record> LocalSdk::take_new() {
  // records_ only grows, so the count at the last call is where the new ones begin.
  std::vector<Record> out(records_.begin() + static_cast<std::ptrdiff_t>(taken_), records_.end());
  taken_ = records_.size();
  return out;
}

}  // namespace manja::analytics
