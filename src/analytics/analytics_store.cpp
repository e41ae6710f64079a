/*
 * Keeps analytics records in a SQLite file, one row per record, each appended in its own
 * transaction and read back in insertion order. Opening for writing first checks an existing file
 * and moves an unsound one aside, so that recording can go on in a fresh store; opening for
 * reading reports the problem instead. Only the writing path prepares the insert statement, and
 * append refuses when it is absent. Failures come back as text, either in Opened or in error_.
 */
#include "analytics/analytics_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <ctime>
#include <system_error>

namespace manja::analytics {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, at REAL NOT NULL, "
    "kind TEXT NOT NULL, action TEXT, ad_type TEXT, status TEXT, name TEXT NOT NULL, "
    "placement TEXT, score INTEGER)";
// Must list the columns of kSchema in the same order, as check compares them by position; opening
// for writing moves aside a store with any other set.
constexpr const char* kColumns[] = {"id",     "at",   "kind",      "action", "ad_type",
                                    "status", "name", "placement", "score"};
// id is left out, so SQLite assigns it. append binds the values by these numbers.
constexpr const char* kInsert =
    "INSERT INTO records (at, kind, action, ad_type, status, name, placement, score) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
constexpr int kBusyTimeoutMs = 2000;

std::string quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Why the file is not a sound store of ours, or empty when it is.
std::string check(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::string why;
  // SQLite reads the file lazily, so a file that is not a database can open without error and fail
  // first here.
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK)
    return sqlite3_errmsg(db);
  int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW)
    why = sqlite3_errmsg(db);
  else if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) != "ok")
    why = "integrity check failed";
  sqlite3_finalize(st);
  if (!why.empty()) return why;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('records') ORDER BY cid", -1, &st,
                         nullptr) != SQLITE_OK)
    return sqlite3_errmsg(db);
  size_t i = 0;
  bool same = true;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (i >= std::size(kColumns) || std::string(name ? name : "") != kColumns[i]) same = false;
    ++i;
  }
  sqlite3_finalize(st);
  if (i == 0) return {};  // no table yet: an empty database is fine
  // The count catches missing columns: if only the first eight exist, all match by name, yet i
  // ends at 8 instead of 9.
  if (!same || i != std::size(kColumns)) return "its records table has other columns";
  return {};
}

// file.corrupt-YYYYMMDD-HHMMSS, or with -2, -3 ... when taken; the WAL companions follow.
fs::path move_aside(const fs::path& file, std::string& error) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  fs::path target = file.string() + ".corrupt-" + stamp;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n)
    target = file.string() + ".corrupt-" + stamp + "-" + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    error = "cannot move " + quoted(file) + " aside: " + ec.message();
    return {};
  }
  // A -wal file left under the old name would sit beside the fresh database as if it were its own.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = file.string() + suffix;
    if (fs::exists(companion, ec)) fs::rename(companion, target.string() + suffix, ec);
  }
  return target;
}

sqlite3* open_db(const fs::path& file, int flags, std::string& error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  // A failed open usually still yields a handle, which holds the message and has to be closed; it
  // is null only when memory ran out.
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

const char* kind_text(Record::Kind k) {
  return k == Record::Kind::Ad ? "ad" : "progression";
}

template <class E, size_t N>
bool parse_enum(const char* text, const char* (*name)(E), E& out) {
  if (!text) return false;
  for (size_t i = 0; i < N; ++i)
    if (std::string(name(static_cast<E>(i))) == text) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

// The pointer lasts only until the next step or finalize, so callers must copy the text at once.
const char* column(sqlite3_stmt* st, int i) {
  return reinterpret_cast<const char*>(sqlite3_column_text(st, i));
}

}  // namespace

AnalyticsStore::Opened AnalyticsStore::open(const fs::path& dir) {
  Opened out;
  fs::path file = dir / kFileName;
  std::error_code ec;
  if (fs::exists(file, ec)) {
    std::string why;
    // Opened without the create flag and only to be checked; it is closed again before the file
    // may be renamed.
    sqlite3* db = open_db(file, SQLITE_OPEN_READWRITE, why);
    if (db) {
      why = check(db);
      sqlite3_close_v2(db);
    }
    if (!why.empty()) {
      std::string move_error;
      fs::path moved = move_aside(file, move_error);
      // The bad file is still in place, so going on would open it again.
      if (moved.empty()) {
        out.error =
            "analytics store " + quoted(file) + " is unusable (" + why + ") and " + move_error;
        return out;
      }
      out.notices.push_back("analytics store " + quoted(file) + " was unusable (" + why +
                            "); moved it to " + quoted(moved) + " and started a fresh one");
    }
  }
  std::string why;
  sqlite3* db = open_db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
  if (!db) {
    out.error = "cannot open analytics store " + quoted(file) + ": " + why;
    return out;
  }
  // In WAL mode, FULL syncs the log at each commit, so that a committed record survives a power
  // cut.
  if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, "PRAGMA synchronous=FULL") ||
      !exec(db, kSchema)) {
    out.error = "cannot set up analytics store " + quoted(file) + ": " + sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    return out;
  }
  chmod(file.c_str(), 0600);
  // From here the store owns db, so the failure path below resets the store instead of closing db,
  // after reading the message.
  out.store.reset(new AnalyticsStore(db, file));
  if (sqlite3_prepare_v2(db, kInsert, -1, &out.store->insert_, nullptr) != SQLITE_OK) {
    out.error = "cannot set up analytics store " + quoted(file) + ": " + sqlite3_errmsg(db);
    out.store.reset();
  }
  return out;
}

AnalyticsStore::Opened AnalyticsStore::open_for_reading(const fs::path& dir) {
  Opened out;
  fs::path file = dir / kFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    out.error = "no analytics records in " + quoted(dir) + " (" + kFileName + " is missing)";
    return out;
  }
  std::string why;
  sqlite3* db = open_db(file, SQLITE_OPEN_READONLY, why);
  if (db) why = check(db);
  if (!why.empty()) {
    if (db) sqlite3_close_v2(db);
    out.error = "cannot read analytics store " + quoted(file) + ": " + why;
    return out;
  }
  out.store.reset(new AnalyticsStore(db, file));
  return out;
}

AnalyticsStore::~AnalyticsStore() {
  // The statement goes before its connection; finalize accepts null, which insert_ is in a store
  // opened for reading.
  sqlite3_finalize(insert_);
  sqlite3_close_v2(db_);
}

bool AnalyticsStore::append(const Record& r) {
  if (!insert_) {
    error_ = "the analytics store is open for reading only";
    return false;
  }
  bool ad = r.kind == Record::Kind::Ad;
  auto text = [&](int i, const char* s) {
    if (s)
      sqlite3_bind_text(insert_, i, s, -1, SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(insert_, i);
  };
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at the
  // insert.
  bool ok = exec(db_, "BEGIN IMMEDIATE");
  if (ok) {
    sqlite3_reset(insert_);
    // A reset keeps old bindings. Without this call an ad's placement would carry over into a
    // following progression, which leaves 7 unbound and so NULL.
    sqlite3_clear_bindings(insert_);
    sqlite3_bind_double(insert_, 1, r.at);
    text(2, kind_text(r.kind));
    text(3, ad ? action_name(r.action) : nullptr);
    text(4, ad ? type_name(r.type) : nullptr);
    text(5, ad ? nullptr : status_name(r.status));
    sqlite3_bind_text(insert_, 6, r.name.data(), static_cast<int>(r.name.size()), SQLITE_TRANSIENT);
    if (ad)
      sqlite3_bind_text(insert_, 7, r.placement.data(), static_cast<int>(r.placement.size()),
                        SQLITE_TRANSIENT);
    if (r.score) sqlite3_bind_int(insert_, 8, *r.score);
    ok = sqlite3_step(insert_) == SQLITE_DONE && exec(db_, "COMMIT");
  }
  if (!ok) {
    // Read before ROLLBACK, which can replace the message. The result of ROLLBACK is ignored, as
    // there may be no transaction if BEGIN failed.
    error_ = sqlite3_errmsg(db_);
    exec(db_, "ROLLBACK");
  }
  sqlite3_reset(insert_);
  return ok;
}

// Appends to out without clearing it. After a failed step the rows read so far remain in out and
// the result is false.
bool AnalyticsStore::read_all(std::vector<Record>& out) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT at, kind, action, ad_type, status, name, placement, score "
                         "FROM records ORDER BY id",
                         -1, &st, nullptr) != SQLITE_OK) {
    // A store that has never been written holds no table yet.
    std::string why = sqlite3_errmsg(db_);
    if (why.find("no such table") != std::string::npos) return true;
    error_ = why;
    return false;
  }
  int rc;
  size_t skipped = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    Record r;
    r.at = sqlite3_column_double(st, 0);
    const char* kind = column(st, 1);
    r.name = column(st, 5) ? column(st, 5) : "";
    bool ok;
    if (kind && std::string(kind) == "ad") {
      r.kind = Record::Kind::Ad;
      r.placement = column(st, 6) ? column(st, 6) : "";
      ok = parse_enum<AdAction, 6>(column(st, 2), action_name, r.action) &&
           parse_enum<AdType, 6>(column(st, 3), type_name, r.type);
    } else {
      r.kind = Record::Kind::Progression;
      ok = kind && std::string(kind) == "progression" &&
           parse_enum<ProgressionStatus, 3>(column(st, 4), status_name, r.status);
      // A NULL would read as 0, so the type is tested first to keep an absent score absent.
      if (sqlite3_column_type(st, 7) != SQLITE_NULL) r.score = sqlite3_column_int(st, 7);
    }
    if (ok)
      out.push_back(std::move(r));
    else
      ++skipped;
  }
  if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
  sqlite3_finalize(st);
  // Skipped rows do not change the result; error_ carries their count, unless it already holds a
  // message.
  if (skipped && error_.empty()) error_ = std::to_string(skipped) + " unreadable record(s) skipped";
  return rc == SQLITE_DONE;
}

}  // namespace manja::analytics
