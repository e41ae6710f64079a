#include "backends/sqlite/sqlite_pref_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "backends/sqlite/save_file.h"

namespace manja::sqlite {
namespace fs = std::filesystem;
using platform::PrefType;
using platform::PrefValue;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr int kBusyTimeoutMs = 2000;

std::string in_quotes(const std::string& s) {
  return "\"" + s + "\"";
}
std::string in_quotes(const fs::path& p) {
  return in_quotes(p.string());
}

const char* type_name(PrefType t) {
  switch (t) {
    case PrefType::Int:
      return "int";
    case PrefType::Float:
      return "float";
    case PrefType::String:
      return "string";
  }
  return "?";
}

std::string column_string(sqlite3_stmt* st, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return text ? std::string(text, sqlite3_column_bytes(st, col)) : std::string();
}

// Closes without folding the WAL into the database: a file we may move aside stays as found.
void close_untouched(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
}

bool disk_full(int rc, int sys_errno) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL) return true;
  return (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
         (sys_errno == ENOSPC || sys_errno == EDQUOT);
}

// Busy, locked, read-only, out of memory or out of disk space say nothing about the file's
// health; neither does failing to set up the shared-memory companion.
bool is_transient(int rc, int sys_errno) {
  switch (rc) {
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMMAP:
    case SQLITE_IOERR_SHMLOCK:
      return true;
  }
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_NOMEM:
      return true;
    default:
      return disk_full(rc, sys_errno);
  }
}

struct Checked {
  sqlite3* db = nullptr;  // set only when the file is sound
  bool transient = false;
  std::string why;
};

// Runs `sql` and collects the first column of every row.
int query_column(sqlite3* db, const char* sql, std::vector<std::string>& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.push_back(column_string(st, 0));
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Companions SQLite creates while merely reading a file: removed again if the file is
// rejected, so only what the player had is set aside.
std::vector<std::string> missing_companions(const fs::path& file) {
  std::vector<std::string> out;
  struct stat st {};
  for (const char* suffix : kCompanionSuffixes)
    if (lstat((file.string() + suffix).c_str(), &st) != 0) out.push_back(file.string() + suffix);
  return out;
}

Checked fail(sqlite3* db, int rc, std::string why, const std::vector<std::string>& ours) {
  const int sys_errno = db ? sqlite3_system_errno(db) : 0;
  if (db) close_untouched(db);
  for (const std::string& f : ours) unlink(f.c_str());
  if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
    why += " (is another copy of the game running?)";
  if (disk_full(rc, sys_errno)) why += " (the disk is full)";
  return {nullptr, is_transient(rc, sys_errno), std::move(why)};
}

// Opens an existing save and makes sure it is a sound database holding our table.
Checked open_checked(const fs::path& file) {
  const std::vector<std::string> ours = missing_companions(file);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return fail(db, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), ours);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1)
    return fail(db, SQLITE_READONLY, "the file is read-only", ours);

  std::vector<std::string> report;
  rc = query_column(db, "PRAGMA integrity_check", report);
  if (rc != SQLITE_OK) return fail(db, rc, sqlite3_errmsg(db), ours);
  if (report.size() != 1 || report[0] != "ok")
    return fail(db, SQLITE_CORRUPT,
                "integrity check failed: " + (report.empty() ? "no answer" : report[0]), ours);

  std::vector<std::string> columns;
  rc = query_column(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns);
  if (rc != SQLITE_OK) return fail(db, rc, sqlite3_errmsg(db), ours);
  if (columns != std::vector<std::string>{"key", "type", "value"})
    return fail(db, SQLITE_CORRUPT,
                columns.empty() ? "it holds no prefs table" : "its prefs table has other columns",
                ours);
  return {db, false, {}};
}

// Builds the empty database under a temporary name and renames it into place, so prefs.db
// either does not exist or holds the table: a start killed half-way leaves no empty file.
bool create_fresh(const fs::path& file, std::string& error) {
  const std::string tmp = file.string() + ".new";
  unlink(tmp.c_str());  // our own leftover from a start that died here; it holds no progress
  unlink((tmp + "-journal").c_str());
  int fd = ::open(tmp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create save file " + in_quotes(tmp) + ": " + std::strerror(errno);
    return false;
  }
  close(fd);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    error = "cannot create save file " + in_quotes(tmp) + ": " +
            (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    unlink(tmp.c_str());
    return false;
  }
  sqlite3_close_v2(db);
  if (renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
    error = "cannot create save file " + in_quotes(file) + ": " + std::strerror(errno);
    unlink(tmp.c_str());
    return false;
  }
  sync_dir(file.parent_path());
  return true;
}

// Moves a bad save (or companions left without their database) aside, saying so.
bool set_aside(const fs::path& file, const std::string& why, OpenResult& r) {
  MovedAside moved = move_aside(file);
  if (!moved.moves.empty()) {
    std::string line = "PREFS: save file " + in_quotes(file) + " " + why + "; moved ";
    for (size_t i = 0; i < moved.moves.size(); ++i)
      line += (i ? ", " : "") + in_quotes(moved.moves[i].first) + " to " +
              in_quotes(moved.moves[i].second);
    r.notices.push_back(line + "; starting with fresh progress");
  }
  if (!moved.error.empty()) r.error = moved.error;
  return moved.error.empty();
}

int exec_expect(sqlite3* db, const char* sql, const char* expect) {
  std::vector<std::string> rows;
  int rc = query_column(db, sql, rows);
  if (rc == SQLITE_OK && expect && (rows.empty() || rows[0] != expect)) rc = SQLITE_ERROR;
  return rc;
}

}  // namespace

OpenResult SqlitePrefStore::open(const fs::path& dir) {
  OpenResult r;
  const fs::path file = dir / kFileName;
  Checked c;
  struct stat st {};
  if (stat(file.c_str(), &st) == 0) {
    c = st.st_size == 0 && S_ISREG(st.st_mode) ? Checked{nullptr, false, "the file is empty"}
                                               : open_checked(file);
    if (c.transient) {
      r.error = "cannot open save file " + in_quotes(file) + ": " + c.why;
      return r;
    }
    if (!c.db && !set_aside(file, "is not usable (" + c.why + ")", r)) return r;
  } else if (!set_aside(file, "is missing but its journal was left", r)) {
    return r;
  }
  if (!c.db) {
    if (!create_fresh(file, r.error)) return r;
    c = open_checked(file);
    if (!c.db) {
      r.error = "cannot open new save file " + in_quotes(file) + ": " + c.why;
      return r;
    }
  }
  // From here on the file is ours and sound; a normal close may checkpoint again.
  sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_stmt* upsert = nullptr;
  std::string why;
  if (exec_expect(c.db, "PRAGMA journal_mode=WAL", "wal") != SQLITE_OK)
    why = "cannot switch to the WAL journal";
  else if (exec_expect(c.db, "PRAGMA synchronous=FULL", nullptr) != SQLITE_OK)
    why = "cannot turn on full sync";
  else if (sqlite3_prepare_v3(c.db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) !=
           SQLITE_OK)
    why = std::string("cannot prepare writes: ") + sqlite3_errmsg(c.db);
  if (!why.empty()) {
    r.error = why + " in save file " + in_quotes(file);
    sqlite3_close_v2(c.db);
    return r;
  }
  r.store.reset(new SqlitePrefStore(c.db, upsert, file));
  r.store->read_rows(&r.notices);
  sync_dir(dir);  // the WAL file now exists; keep its name across a crash
  return r;
}

SqlitePrefStore::SqlitePrefStore(sqlite3* db, sqlite3_stmt* upsert, fs::path file)
    : db_(db), upsert_(upsert), file_(std::move(file)) {}

SqlitePrefStore::~SqlitePrefStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

std::vector<std::pair<std::string, PrefValue>> SqlitePrefStore::load_all() {
  return read_rows(nullptr);
}

std::vector<std::pair<std::string, PrefValue>> SqlitePrefStore::read_rows(
    std::vector<std::string>* notices) {
  std::vector<std::pair<std::string, PrefValue>> rows;
  auto skip = [&](const std::string& key, const std::string& why) {
    if (notices)
      notices->push_back("PREFS: skipped key " + in_quotes(key) + " in " + in_quotes(file_) + ": " +
                         why);
  };
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(st)) != SQLITE_ROW) break;
    std::string key = column_string(st, 0);
    std::string type = column_string(st, 1);
    int kind = sqlite3_column_type(st, 2);
    if (type == "int") {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      if (kind != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
          v > std::numeric_limits<int32_t>::max())
        skip(key, "int value is not a 32-bit integer");
      else
        rows.emplace_back(std::move(key), PrefValue::of_int(static_cast<int32_t>(v)));
    } else if (type == "float") {
      // SQLite stores NaN as NULL.
      if (kind == SQLITE_NULL)
        rows.emplace_back(std::move(key), PrefValue::of_float(std::nanf("")));
      else if (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)
        rows.emplace_back(std::move(key),
                          PrefValue::of_float(static_cast<float>(sqlite3_column_double(st, 2))));
      else
        skip(key, "float value is not a number");
    } else if (type == "string") {
      if (kind == SQLITE_TEXT)
        rows.emplace_back(std::move(key), PrefValue::of_string(column_string(st, 2)));
      else
        skip(key, "string value is not text");
    } else {
      skip(key, "unknown type " + in_quotes(type));
    }
  }
  if (rc != SQLITE_DONE) {
    error_ = "cannot read " + in_quotes(file_) + ": " + sqlite3_errmsg(db_);
    if (notices) notices->push_back("PREFS: " + error_);
  }
  sqlite3_finalize(st);
  return rows;
}

bool SqlitePrefStore::write(const std::string& key, const PrefValue& value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, type_name(value.type), -1, SQLITE_STATIC);
  switch (value.type) {
    case PrefType::Int:
      sqlite3_bind_int(upsert_, 3, value.i);
      break;
    case PrefType::Float:
      sqlite3_bind_double(upsert_, 3, value.f);  // float -> double is exact
      break;
    case PrefType::String:
      sqlite3_bind_text(upsert_, 3, value.s.data(), static_cast<int>(value.s.size()),
                        SQLITE_STATIC);
      break;
  }
  // Autocommit: the step is its own transaction and returns once the WAL is synced.
  int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE)
    error_ = "cannot write to " + in_quotes(file_) + ": " + sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc == SQLITE_DONE;
}

bool SqlitePrefStore::write_batch(const std::vector<std::pair<std::string, PrefValue>>& rows) {
  // One transaction: a kill part-way leaves none of the rows, never some of them.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error_ = "cannot write to " + in_quotes(file_) + ": " + sqlite3_errmsg(db_);
    return false;
  }
  for (auto& [key, value] : rows) {
    if (!write(key, value)) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error_ = "cannot write to " + in_quotes(file_) + ": " + sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

}  // namespace manja::sqlite
