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
#include <string>
#include <utility>
#include <vector>

namespace manja::sqlite {

// The companions SQLite keeps beside a database in WAL mode.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// How long a write waits for a lock another program holds before it counts as failed.
inline constexpr int kBusyTimeoutMs = 250;

// What a store's file must hold to be ours.
struct StoreFormat {
  const char* what;    // "save file", "analytics store": the start of every message
  const char* schema;  // run once in a new file
  // Why an open, sound database is not one of ours; empty when it is.
  std::function<std::string(sqlite3*)> check;
};

struct OpenedFile {
  sqlite3* db = nullptr;             // set when usable; the caller closes it
  std::vector<std::string> notices;  // a bad file moved aside, said in full
  std::string error;                 // why the game cannot use this file; nothing was moved
};

// Opens `file` for reading and writing in WAL mode with full syncs: as it is when sound and
// ours; after moving it aside when it is not; created when missing.
OpenedFile open_store_file(const std::filesystem::path& file, const StoreFormat& format);

// Opens an existing `file` read-only, changing nothing in its folder.
OpenedFile open_store_file_for_reading(const std::filesystem::path& file,
                                       const StoreFormat& format);

struct MovedAside {
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;  // from, to
  std::string error;
};

// Renames `file` and its companions, whichever exist, to `file`.corrupt-YYYYMMDD-HHMMSS
// (plus "-wal"/"-shm"), adding -2, -3 ... rather than replacing an earlier one.
MovedAside move_aside(const std::filesystem::path& file);

// fsync of a folder, so that files created or renamed in it survive a crash.
bool sync_dir(const std::filesystem::path& dir);

// Counts the pages in a store's WAL, so that checkpoints run when they are due and where they
// cost no frame a second sync: in frames that commit nothing.
struct WalWatch {
  int pages = 0;
};

// Runs `body` (its statements, false at the first that fails) as one transaction. A failure a
// checkpoint may cure (no space, a lock) is tried once more after one. False with `why` set
// (the file, SQLite's reason and, where known, the cause in words) when it still fails;
// nothing of it is then in the file. On success `why` is cleared, and a WAL grown past
// kCheckpointPagesAtMost is checkpointed at once.
bool write_transaction(sqlite3* db, const std::filesystem::path& file, WalWatch& wal,
                       const std::function<bool()>& body, std::string& why);

void watch_wal(sqlite3* db, WalWatch* watch);
// A passive checkpoint once the WAL holds `due_pages` or more. True when one ran.
bool checkpoint_if_due(sqlite3* db, WalWatch& watch, int due_pages);
inline constexpr int kCheckpointPages = 200;
// Past this a commit checkpoints at once, idle frame or not.
inline constexpr int kCheckpointPagesAtMost = 4 * kCheckpointPages;

// Columns of `table` in order, empty when there is no such table (a view does not count),
// and whether its first column is the primary key on its own.
struct TableShape {
  std::vector<std::string> columns;
  bool keyed_by_first = false;
};
TableShape table_shape(sqlite3* db, const char* table);

// "(the disk is full)", "(another program holds a lock on it)" ... or "" when the code says
// nothing more than SQLite's message.
std::string cause_in_words(int rc, int sys_errno);

}  // namespace manja::sqlite
