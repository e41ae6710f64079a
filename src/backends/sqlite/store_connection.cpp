#include "backends/sqlite/store_connection.h"

#include <unistd.h>

#include "backends/sqlite/store_messages.h"

namespace manja::sqlite {
namespace fs = std::filesystem;

namespace {

// Checkpoints run when they are due and where they cost no frame a second sync: in frames
// that commit nothing (StoreConnection::idle), or at once in a commit past the most.
constexpr int kCheckpointPages = 200;
constexpr int kCheckpointPagesAtMost = 4 * kCheckpointPages;

}  // namespace

StoreConnection::StoreConnection(sqlite3* db, fs::path file, int identity_lock)
    : db_(db), file_(std::move(file)), identity_lock_(identity_lock) {
  // Counts the pages in the WAL as each commit leaves it, for idle() and write_transaction.
  sqlite3_wal_hook(
      db_,
      [](void* arg, sqlite3*, const char*, int pages) {
        *static_cast<int*>(arg) = pages;
        return SQLITE_OK;
      },
      &wal_pages_);
}

StoreConnection::~StoreConnection() {
  sqlite3_finalize(write_);
  sqlite3_close_v2(db_);
  if (identity_lock_ >= 0) close(identity_lock_);
}

bool StoreConnection::prepare_writes(const char* sql, const char* what) {
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &write_, nullptr) == SQLITE_OK)
    return true;
  error_ = std::string("cannot prepare writes in ") + what + " " + in_quotes(file_) + ": " +
           sqlite3_errmsg(db_);
  return false;
}

bool StoreConnection::step_write() {
  const bool ok = sqlite3_step(write_) == SQLITE_DONE;
  sqlite3_reset(write_);
  sqlite3_clear_bindings(write_);
  return ok;
}

bool StoreConnection::write_transaction(const std::function<bool()>& body) {
  for (int attempt = 0;; ++attempt) {
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
              body() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
      error_.clear();
      checkpoint_if_due(kCheckpointPagesAtMost);
      return true;
    }
    const int rc = sqlite3_extended_errcode(db_);
    const int sys_errno = sqlite3_system_errno(db_);
    const std::string message = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Folding the WAL into the database lets the next write reuse the WAL's space from its
    // start; a lock may be gone by then, too.
    if (attempt == 0 && (no_space(rc, sys_errno) || locked(rc))) {
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
      continue;
    }
    error_ = "cannot write to " + in_quotes(file_) + ": " + message;
    if (const std::string cause = cause_in_words(rc, sys_errno); !cause.empty())
      error_ += " " + cause;
    return false;
  }
}

void StoreConnection::idle() {
  if (write_) checkpoint_if_due(kCheckpointPages);
}

bool StoreConnection::checkpoint_if_due(int due_pages) {
  if (wal_pages_ < due_pages) return false;
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  // The next commit reports the WAL's size again; a checkpoint a reader held back is tried
  // once more after it, not in every idle frame.
  wal_pages_ = 0;
  return true;
}

}  // namespace manja::sqlite
