#pragma once
// The analytics SDK of this build: it keeps the run's records for the console and appends
// each one to analytics.db (an offline queue a real uploader would drain). While it exists
// it is the installed SDK.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_record.h"
#include "analytics/analytics_sdk.h"
#include "analytics/analytics_store.h"

namespace manja::analytics {

class LocalSdk final : public AnalyticsSdk {
 public:
  LocalSdk();
  ~LocalSdk() override;
  LocalSdk(const LocalSdk&) = delete;
  LocalSdk& operator=(const LocalSdk&) = delete;

  // From now on records are also stored in dir/analytics.db. Returns notices for the
  // player; on failure the records stay in memory and `error` says why.
  std::vector<std::string> attach_store(const std::filesystem::path& dir, std::string& error);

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
  std::unique_ptr<AnalyticsStore> store_;
  bool store_failed_ = false;
  int initialized_ = 0;
  AnalyticsSdk* previous_ = nullptr;
};

}  // namespace manja::analytics
