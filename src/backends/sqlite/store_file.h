#pragma once
// The one file-safety module of the SQLite stores (prefs.db, analytics.db): this file opens,
// checks, creates and moves aside; store_connection.h writes and checkpoints; store_messages.h
// words every refusal. Both stores go through it, so both follow the same rules:
// - every file is the user's only (0600), whatever the umask: a new database is made under a
//   temporary name with that mode and renamed into place, and SQLite gives its -wal and -shm
//   the database's mode;
// - a file that is not a sound database of ours is moved aside under a dated name (never
//   deleted, never over another file: RENAME_NOREPLACE, then the folder is synced);
// - a file the user may not read or write, a symbolic link that leads nowhere, a lock held by
//   another program or a full disk are errors naming the file: nothing is moved for them;
// - a journal (-wal, -shm) that is a symbolic link or has a second name (a hard link) is an
//   error naming it: nothing is moved, nothing is written through it;
// - one copy of the game per file, whatever path reaches it: an flock on the file itself,
//   held while the store is open;
// - a write is one transaction; one that fails for space or a lock is tried once more after a
//   checkpoint, which hands the WAL's space back.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/sqlite/store_connection.h"
#include "backends/sqlite/store_messages.h"

namespace manja::sqlite {

// What a store's file must hold to be ours.
struct StoreFormat {
  const char* what;    // "save file", "analytics store": the start of every message
  const char* schema;  // run once in a new file
  // Why an open, sound database is not one of ours; empty when it is.
  std::function<std::string(sqlite3*)> check;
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

}  // namespace manja::sqlite
