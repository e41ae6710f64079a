#pragma once
// Preferences in SQLite: one table (key, type, value) in prefs.db, WAL journal, synchronous
// FULL. Each write_batch is one committed transaction (the game sends one per frame), durable
// when it returns. The file is opened, checked, moved aside and written under the rules of
// store_file.h.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/sqlite/store_file.h"
#include "platform/pref_backend.h"

namespace manja::sqlite {

class SqlitePrefStore;

struct OpenResult {
  std::unique_ptr<SqlitePrefStore> store;  // null when `error` is set
  // Things the player should hear about (a save moved aside, rows skipped), as log lines.
  std::vector<std::string> notices;
  std::string error;  // why the game cannot start with saves in this folder
};

class SqlitePrefStore final : public platform::PrefBackend {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // `dir` must exist and be writable (see resolve_save_dir).
  static OpenResult open(const std::filesystem::path& dir);

  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::vector<std::pair<std::string, platform::PrefValue>> load_all() override;
  bool write(const std::string& key, const platform::PrefValue& value) override;
  bool write_batch(const std::vector<std::pair<std::string, platform::PrefValue>>& rows) override;
  void idle() override;
  std::string error() const override { return connection_->error(); }

  const std::filesystem::path& file() const { return connection_->file(); }

 private:
  explicit SqlitePrefStore(std::unique_ptr<StoreConnection> connection);
  std::vector<std::pair<std::string, platform::PrefValue>> read_rows(
      std::vector<std::string>* notices);

  std::unique_ptr<StoreConnection> connection_;
};

}  // namespace manja::sqlite
