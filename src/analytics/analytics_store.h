#pragma once
// The local SDK's offline queue: analytics.db beside prefs.db, one table of records, WAL
// journal, synchronous FULL, each record appended in its own committed transaction. A file
// that fails its checks is moved aside under a dated name (never deleted) and a fresh one
// started, as the save does.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_record.h"

struct sqlite3;
struct sqlite3_stmt;

namespace manja::analytics {

class AnalyticsStore {
 public:
  static constexpr const char* kFileName = "analytics.db";

  struct Opened {
    std::unique_ptr<AnalyticsStore> store;  // null when `error` is set
    std::vector<std::string> notices;       // a bad file moved aside
    std::string error;
  };
  // For recording: creates the file when missing; `dir` must exist.
  static Opened open(const std::filesystem::path& dir);
  // For reports: opens read-only and never changes anything in the folder.
  static Opened open_for_reading(const std::filesystem::path& dir);

  ~AnalyticsStore();
  AnalyticsStore(const AnalyticsStore&) = delete;
  AnalyticsStore& operator=(const AnalyticsStore&) = delete;

  bool append(const Record& r);
  // Every record in the order it was written; false with error() set when reading fails.
  bool read_all(std::vector<Record>& out);
  const std::string& error() const { return error_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  AnalyticsStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
  sqlite3* db_;
  sqlite3_stmt* insert_ = nullptr;
  std::filesystem::path file_;
  std::string error_;
};

}  // namespace manja::analytics
