#pragma once
// The analytics SDK of this build: it keeps the run's records for the console and queues
// them for its record store (analytics.db, an offline queue a real uploader would drain),
// which gets each frame's records as one append at the end of the frame. While it exists it
// is the installed SDK.
#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_record.h"
#include "analytics/analytics_sdk.h"
#include "engine/prefs.h"
#include "platform/record_backend.h"

namespace manja::analytics {

class LocalSdk final : public AnalyticsSdk {
 public:
  LocalSdk();
  ~LocalSdk() override;
  LocalSdk(const LocalSdk&) = delete;
  LocalSdk& operator=(const LocalSdk&) = delete;

  // From now on records also go to `store`, from the next commit() on.
  void attach_store(std::unique_ptr<platform::RecordBackend> store);
  // Stores every record added since the last successful commit, all or none. False when the
  // store refused; they then wait for the next try and save_error() says why.
  bool commit();
  bool has_unsaved() const { return store_ && !unsaved_.empty(); }
  const std::string& save_error() const { return refusals_.error(); }
  long long commits() const { return commits_; }

  void initialize() override { ++initialized_; }
  void request_tracking_authorization(std::function<void(TrackingAuthorization)> listener) override;
  void add_ad_event(AdAction action, AdType type, const std::string& sdk_name,
                    const std::string& placement) override;
  void add_progression_event(ProgressionStatus status, const std::string& name) override;
  void add_progression_event(ProgressionStatus status, const std::string& name, int score) override;

  // Records since the last call.
  std::vector<Record> take_new();
  const std::vector<Record>& records() const { return records_; }
  int initialized() const { return initialized_; }

 private:
  void add(Record r);
  std::vector<Record> records_;
  size_t taken_ = 0;
  std::unique_ptr<platform::RecordBackend> store_;
  std::vector<platform::StoredRecord> unsaved_;
  engine::SaveRefusals refusals_{"ANALYTICS: could not store", "record(s)",
                                 "the analytics store refused the records"};
  long long commits_ = 0;
  int initialized_ = 0;
  AnalyticsSdk* previous_ = nullptr;
};

}  // namespace manja::analytics
