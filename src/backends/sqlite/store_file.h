#pragma once
// The one file-safety module of the SQLite stores (prefs.db, analytics.db). Both open, check,
// create, move aside and write their files through here, so both follow the same rules:
// - every file is the user's only (0600), whatever the umask: a new database is made under a
//   temporary name with that mode and renamed into place, and SQLite gives its -wal and -shm
//   the database's mode;
// - a file that is not a sound database of ours is moved aside under a dated name (never
//   deleted, never over another file: RENAME_NOREPLACE, then the folder is synced);
// - a file the user may not read or write, a symbolic link that leads nowhere, a lock held by
//   another program or a full disk are errors naming the file: nothing is moved for them;
// - a write is one transaction; one that fails for space or a lock is tried once more after a
//   checkpoint, which hands the WAL's space back.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace manja::sqlite {

// What a store's file must hold to be ours.
struct StoreFormat {
  const char* what;    // "save file", "analytics store": the start of every message
  const char* schema;  // run once in a new file
  // Why an open, sound database is not one of ours; empty when it is.
  std::function<std::string(sqlite3*)> check;
};

// One store's open file: the connection, the one statement its writes step, how full its WAL
// is, and why the last write failed. Closes the file when it goes.
class StoreConnection {
 public:
  // Takes `db`, opened as open_store does.
  StoreConnection(sqlite3* db, std::filesystem::path file);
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
};

struct OpenedStore {
  std::unique_ptr<StoreConnection> connection;  // set when usable
  std::vector<std::string> notices;             // a bad file moved aside, said in full
  std::string error;  // why the game cannot use this file; nothing was moved
};

// Opens `file` for reading and writing in WAL mode with full syncs: as it is when sound and
// ours; after moving it aside when it is not; created when missing. `write_sql` is the
// statement every write steps.
OpenedStore open_store(const std::filesystem::path& file, const StoreFormat& format,
                       const char* write_sql);

// Opens an existing `file` read-only, changing nothing in its folder: a connection that
// only reads.
OpenedStore open_store_for_reading(const std::filesystem::path& file, const StoreFormat& format);

// Columns of `table` in order, empty when there is no such table (a view does not count),
// and whether its first column is the primary key on its own.
struct TableShape {
  std::vector<std::string> columns;
  bool keyed_by_first = false;
};
TableShape table_shape(sqlite3* db, const char* table);

// A column's text, empty for NULL.
std::string column_text(sqlite3_stmt* st, int col);

// "\"text\"": how every message names a file, a key or a type.
std::string in_quotes(const std::string& text);

}  // namespace manja::sqlite
