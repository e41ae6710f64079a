#pragma once
// One store's open file after open_store (store_file.h): its writes, each one transaction,
// and its checkpoints. A write that fails for space or a lock is tried once more after a
// checkpoint, which hands the WAL's space back.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace manja::sqlite {

// One store's open file: the connection, the one statement its writes step, how full its WAL
// is, and why the last write failed. Closes the file when it goes.
class StoreConnection {
 public:
  // Takes `db`, opened as open_store does, and `identity_lock`, the descriptor whose flock
  // keeps a second copy of the game off the same file (-1 for none); closes both.
  StoreConnection(sqlite3* db, std::filesystem::path file, int identity_lock = -1);
  ~StoreConnection();
  StoreConnection(const StoreConnection&) = delete;
  StoreConnection& operator=(const StoreConnection&) = delete;

  // Prepares the statement every write steps; false with error() set when it cannot be.
  // `what` names the store, as StoreFormat::what. A connection without one only reads.
  bool prepare_writes(const char* sql, const char* what);
  bool writes() const { return write_ != nullptr; }

  // Binds each row to the write statement with `bind(statement, row)` and steps it, all in one
  // transaction (see write_transaction): a kill part-way leaves none of the rows, never some
  // of them. False with error() set when it fails; error() cleared when it works.
  template <class Rows, class Bind>
  bool write_rows(const Rows& rows, const Bind& bind) {
    return write_transaction([&] {
      for (const auto& row : rows) {
        bind(write_, row);
        if (!step_write()) return false;
      }
      return true;
    });
  }
  // In a frame that commits nothing: a checkpoint when the WAL has grown enough for one.
  void idle();

  sqlite3* db() const { return db_; }
  const std::filesystem::path& file() const { return file_; }
  const std::string& error() const { return error_; }
  void set_error(std::string why) { error_ = std::move(why); }

 private:
  // Runs `body` (its statements, false at the first that fails) as one transaction. A failure
  // a checkpoint may cure (no space, a lock) is tried once more after one. False with error()
  // set (the file, SQLite's reason and, where known, the cause in words) when it still fails;
  // nothing of it is then in the file.
  bool write_transaction(const std::function<bool()>& body);
  bool step_write();
  // A passive checkpoint once the WAL holds `due_pages` or more. True when one ran.
  bool checkpoint_if_due(int due_pages);

  sqlite3* db_;
  sqlite3_stmt* write_ = nullptr;
  std::filesystem::path file_;
  std::string error_;
  int wal_pages_ = 0;  // as the last commit left the WAL
  int identity_lock_;  // closed after the database: its close must not drop SQLite's locks
};

}  // namespace manja::sqlite
