#pragma once
// The analytics SDK's offline queue: analytics.db beside prefs.db, one table of records, WAL
// journal, synchronous FULL, each append (a frame's records) one committed transaction. The
// file is opened, checked, moved aside and written under the rules of store_file.h, as the
// save is.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sqlite/store_file.h"
#include "platform/record_backend.h"

namespace manja::sqlite {

class SqliteRecordStore final : public platform::RecordBackend {
 public:
  static constexpr const char* kFileName = "analytics.db";

  struct Opened {
    std::unique_ptr<SqliteRecordStore> store;  // null when `error` is set
    std::vector<std::string> notices;          // a bad file moved aside
    std::string error;
  };
  // For recording: creates the file when missing; `dir` must exist.
  static Opened open(const std::filesystem::path& dir);
  // For reports: opens read-only and never changes anything in the folder.
  static Opened open_for_reading(const std::filesystem::path& dir);

  ~SqliteRecordStore() override;
  SqliteRecordStore(const SqliteRecordStore&) = delete;
  SqliteRecordStore& operator=(const SqliteRecordStore&) = delete;

  bool append(const std::vector<platform::StoredRecord>& rows) override;
  std::string error() const override { return connection_->error(); }
  void idle() override;
  // Every record in the order it was written; false with error() set when reading fails.
  bool read_all(std::vector<platform::StoredRecord>& out);
  const std::filesystem::path& file() const { return connection_->file(); }

 private:
  explicit SqliteRecordStore(std::unique_ptr<StoreConnection> connection);
  std::unique_ptr<StoreConnection> connection_;  // with no write statement when for reading
};

}  // namespace manja::sqlite
