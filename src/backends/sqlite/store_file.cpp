#include "backends/sqlite/store_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

namespace manja::sqlite {
namespace fs = std::filesystem;

namespace {

// The companions SQLite keeps beside a database in WAL mode.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// How long a write waits for a lock another program holds before it counts as failed.
constexpr int kBusyTimeoutMs = 250;

// Checkpoints run when they are due and where they cost no frame a second sync: in frames
// that commit nothing (StoreConnection::idle), or at once in a commit past the most.
constexpr int kCheckpointPages = 200;
constexpr int kCheckpointPagesAtMost = 4 * kCheckpointPages;

bool present(const fs::path& p) {
  struct stat st {};
  return lstat(p.c_str(), &st) == 0;
}

std::string stamp_now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// A base name none of whose forms is taken yet.
std::string free_base(const fs::path& file) {
  const std::string stem = file.string() + ".corrupt-" + stamp_now();
  for (int n = 1;; ++n) {
    std::string base = n == 1 ? stem : stem + "-" + std::to_string(n);
    bool taken = present(base);
    for (const char* suffix : kCompanionSuffixes) taken = taken || present(base + suffix);
    if (!taken) return base;
  }
}

bool no_space(int rc, int sys_errno) {
  return (rc & 0xff) == SQLITE_FULL || sys_errno == ENOSPC || sys_errno == EDQUOT;
}

bool locked(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

bool denied(int rc, int sys_errno) {
  return (rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_PERM || sys_errno == EACCES ||
         sys_errno == EPERM || sys_errno == EROFS;
}

// "(the disk is full)", "(another program holds a lock on it)" ... or "" when the code says
// nothing more than SQLite's message.
std::string cause_in_words(int rc, int sys_errno) {
  if (no_space(rc, sys_errno)) return "(the disk is full)";
  if (locked(rc)) return "(another program holds a lock on it)";
  if (sys_errno == EROFS) return "(the file system is read-only)";
  if (denied(rc, sys_errno)) return "(permission denied)";
  return {};
}

// Failures that say nothing about the file's health: nothing is moved aside for them.
bool not_the_files_fault(int rc, int sys_errno) {
  switch (rc) {
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMMAP:
    case SQLITE_IOERR_SHMLOCK:
      return true;
  }
  return locked(rc) || (rc & 0xff) == SQLITE_NOMEM || no_space(rc, sys_errno) ||
         denied(rc, sys_errno);
}

// fsync of a folder, so that files created or renamed in it survive a crash.
bool sync_dir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

struct MovedAside {
  std::vector<std::pair<fs::path, fs::path>> moves;  // from, to
  std::string error;
};

// Renames `file` and its companions, whichever exist, to `file`.corrupt-YYYYMMDD-HHMMSS
// (plus "-wal"/"-shm"), adding -2, -3 ... rather than replacing an earlier one.
MovedAside move_aside(const fs::path& file) {
  MovedAside out;
  std::vector<std::pair<std::string, std::string>> plan;  // the database first
  const std::string base = free_base(file);
  plan.emplace_back(file.string(), base);
  for (const char* suffix : kCompanionSuffixes)
    plan.emplace_back(file.string() + suffix, base + suffix);
  for (const auto& [from, to] : plan) {
    if (!present(from)) continue;
    // NOREPLACE: a name that appeared since free_base() is never overwritten.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
      out.error = "cannot move \"" + from + "\" aside to \"" + to + "\": " + std::strerror(errno);
      break;
    }
    out.moves.emplace_back(from, to);
  }
  if (!out.moves.empty()) sync_dir(file.parent_path());
  return out;
}

// Closes without folding the WAL into the database: a file we may move aside stays as found.
void close_untouched(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db);
}

// Why the user cannot use `f` (or empty): a dangling or looping link, something that is not
// a plain file, or permission bits, an immutable flag or a read-only mount in the way.
std::string access_problem(const fs::path& f, bool for_writing) {
  struct stat st {};
  if (lstat(f.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) {
    char target[PATH_MAX];
    const ssize_t n = readlink(f.c_str(), target, sizeof target - 1);
    const std::string to = n > 0 ? std::string(target, static_cast<size_t>(n)) : "?";
    if (stat(f.c_str(), &st) != 0)
      return errno == ELOOP
                 ? in_quotes(f) + " is a symbolic link that loops (" + to + ")"
                 : in_quotes(f) + " is a symbolic link to \"" + to + "\", which does not exist";
  }
  if (!S_ISREG(st.st_mode)) return in_quotes(f) + " is not a regular file";
  if (access(f.c_str(), R_OK) != 0)
    return "cannot read " + in_quotes(f) + ": " + std::strerror(errno);
  if (for_writing && access(f.c_str(), W_OK) != 0)
    return in_quotes(f) + " is read-only for this user: " + std::strerror(errno);
  return {};
}

std::string first_access_problem(const fs::path& file, bool for_writing) {
  std::string why = access_problem(file, for_writing);
  for (const char* suffix : kCompanionSuffixes)
    if (why.empty()) why = access_problem(file.string() + suffix, for_writing);
  return why;
}

struct Checked {
  sqlite3* db = nullptr;  // set only when the file is sound and ours
  bool files_fault = false;
  std::string why;
};

Checked failed(sqlite3* db, int rc, std::string why, const std::vector<std::string>& ours) {
  const int sys_errno = db ? sqlite3_system_errno(db) : 0;
  if (db) close_untouched(db);
  for (const std::string& f : ours) unlink(f.c_str());
  const std::string cause = cause_in_words(rc, sys_errno);
  if (!cause.empty()) why += " " + cause;
  return {nullptr, !not_the_files_fault(rc, sys_errno), std::move(why)};
}

// Companions SQLite creates while merely reading a file: removed again if the file is
// rejected, so only what the player had is set aside.
std::vector<std::string> missing_companions(const fs::path& file) {
  std::vector<std::string> out;
  for (const char* suffix : kCompanionSuffixes)
    if (!present(file.string() + suffix)) out.push_back(file.string() + suffix);
  return out;
}

int query_column(sqlite3* db, const char* sql, std::vector<std::string>& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.push_back(column_text(st, 0));
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

sqlite3* open_db(const fs::path& file, int flags, int& rc) {
  sqlite3* db = nullptr;
  rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
  }
  return db;
}

// Opens an existing file and makes sure it is a sound database of this format.
Checked open_checked(const fs::path& file, const StoreFormat& format, bool read_only) {
  const std::vector<std::string> ours =
      read_only ? std::vector<std::string>{} : missing_companions(file);
  int rc = SQLITE_OK;
  sqlite3* db = open_db(file, read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, rc);
  if (rc != SQLITE_OK) return failed(db, rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), ours);
  if (!read_only && sqlite3_db_readonly(db, "main") == 1)
    return failed(db, SQLITE_READONLY, "the file is read-only", ours);

  std::vector<std::string> report;
  rc = query_column(db, "PRAGMA integrity_check", report);
  if (rc != SQLITE_OK) return failed(db, rc, sqlite3_errmsg(db), ours);
  if (report.size() != 1 || report[0] != "ok")
    return failed(db, SQLITE_CORRUPT,
                  "integrity check failed: " + (report.empty() ? "no answer" : report[0]), ours);
  if (std::string why = format.check(db); !why.empty())
    return failed(db, SQLITE_CORRUPT, why, ours);
  return {db, false, {}};
}

// Builds the empty database under a temporary name and renames it into place, so the file
// either does not exist or holds the schema: a start killed half-way leaves no empty file.
bool create_fresh(const fs::path& file, const StoreFormat& format, std::string& error) {
  const std::string tmp = file.string() + ".new";
  // Our own leftovers from a start that died here; they hold no progress.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) unlink((tmp + suffix).c_str());
  const int fd = ::open(tmp.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot create " + in_quotes(tmp) + ": " + std::strerror(errno);
    return false;
  }
  const bool mode_ok = fchmod(fd, 0600) == 0;  // whatever the umask left
  close(fd);
  // No one can see the file yet, so it is built without SQLite's syncs and synced once
  // whole before it gets its name; it is in WAL mode from the start, so opening it later
  // needs no switch (another transaction and its syncs).
  int rc = SQLITE_OK;
  sqlite3* db = mode_ok ? open_db(tmp, SQLITE_OPEN_READWRITE, rc) : nullptr;
  if (rc == SQLITE_OK && db)
    rc = sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL", nullptr, nullptr,
                      nullptr);
  if (rc == SQLITE_OK && db) rc = sqlite3_exec(db, format.schema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && db && sqlite3_close(db) == SQLITE_OK) db = nullptr;
  if (db && rc == SQLITE_OK) rc = SQLITE_ERROR;  // it would not close
  const int synced = rc == SQLITE_OK ? ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  const bool durable = synced >= 0 && fsync(synced) == 0;
  if (synced >= 0) close(synced);
  if (!mode_ok || rc != SQLITE_OK || !durable) {
    error = "cannot create " + in_quotes(tmp) + ": " +
            (!mode_ok || !durable ? std::strerror(errno)
             : db                 ? sqlite3_errmsg(db)
                                  : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    unlink(tmp.c_str());
    unlink((tmp + "-wal").c_str());
    unlink((tmp + "-shm").c_str());
    return false;
  }
  if (renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
    error = "cannot create " + in_quotes(file) + ": " + std::strerror(errno);
    unlink(tmp.c_str());
    return false;
  }
  sync_dir(file.parent_path());
  return true;
}

// What an open leaves for its store: the handle (the caller closes it), or why not.
struct OpenedFile {
  sqlite3* db = nullptr;
  std::vector<std::string> notices;
  std::string error;
};

// Moves a bad file (or companions left without their database) aside, saying so.
bool set_aside(const fs::path& file, const StoreFormat& format, const std::string& why,
               OpenedFile& r) {
  MovedAside moved = move_aside(file);
  if (!moved.moves.empty()) {
    std::string line = std::string(format.what) + " " + in_quotes(file) + " " + why + "; moved ";
    for (size_t i = 0; i < moved.moves.size(); ++i)
      line += (i ? ", " : "") + in_quotes(moved.moves[i].first) + " to " +
              in_quotes(moved.moves[i].second);
    r.notices.push_back(line + "; starting afresh");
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

std::string in_quotes(const std::string& text) {
  return "\"" + text + "\"";
}

std::string column_text(sqlite3_stmt* st, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return text ? std::string(text, sqlite3_column_bytes(st, col)) : std::string();
}

namespace {

OpenedFile open_store_file(const fs::path& file, const StoreFormat& format) {
  OpenedFile r;
  if (std::string why = first_access_problem(file, true); !why.empty()) {
    r.error = std::string(format.what) + " " + why + "; nothing was changed";
    return r;
  }
  Checked c;
  struct stat st {};
  if (stat(file.c_str(), &st) == 0) {
    c = st.st_size == 0 ? Checked{nullptr, true, "the file is empty"}
                        : open_checked(file, format, false);
    if (!c.db && !c.files_fault) {
      r.error = "cannot open " + std::string(format.what) + " " + in_quotes(file) + ": " + c.why;
      return r;
    }
    if (!c.db && !set_aside(file, format, "is not usable (" + c.why + ")", r)) return r;
  } else if (!set_aside(file, format, "is missing but its journal was left", r)) {
    return r;
  }
  if (!c.db) {
    if (!create_fresh(file, format, r.error)) return r;
    c = open_checked(file, format, false);
    if (!c.db) {
      r.error =
          "cannot open new " + std::string(format.what) + " " + in_quotes(file) + ": " + c.why;
      return r;
    }
  }
  // From here on the file is ours and sound; a normal close may checkpoint again.
  sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  std::string why;
  if (exec_expect(c.db, "PRAGMA journal_mode=WAL", "wal") != SQLITE_OK)
    why = "cannot switch to the WAL journal";
  else if (exec_expect(c.db, "PRAGMA synchronous=FULL", nullptr) != SQLITE_OK)
    why = "cannot turn on full sync";
  // The stores checkpoint in frames that commit nothing (see checkpoint_if_due), and keep the
  // WAL small on disk once it has been folded in.
  else if (exec_expect(c.db, "PRAGMA wal_autocheckpoint=0", nullptr) != SQLITE_OK ||
           exec_expect(c.db, "PRAGMA journal_size_limit=262144", nullptr) != SQLITE_OK)
    why = "cannot set up checkpoints";
  if (!why.empty()) {
    r.error = why + " in " + format.what + " " + in_quotes(file) + ": " + sqlite3_errmsg(c.db);
    sqlite3_close_v2(c.db);
    return r;
  }
  // No folder sync for the WAL: SQLite syncs the folder itself after a WAL's first sync.
  r.db = c.db;
  return r;
}

OpenedFile open_store_file_for_reading(const fs::path& file, const StoreFormat& format) {
  OpenedFile r;
  if (!present(file)) {
    r.error = std::string(format.what) + " " + in_quotes(file) + " is missing";
    return r;
  }
  if (std::string why = first_access_problem(file, false); !why.empty()) {
    r.error = std::string(format.what) + " " + why;
    return r;
  }
  Checked c = open_checked(file, format, true);
  if (!c.db) {
    r.error = "cannot read " + std::string(format.what) + " " + in_quotes(file) + ": " + c.why;
    return r;
  }
  r.db = c.db;
  return r;
}

}  // namespace

OpenedStore open_store(const fs::path& file, const StoreFormat& format, const char* write_sql) {
  OpenedFile opened = open_store_file(file, format);
  OpenedStore out{nullptr, std::move(opened.notices), std::move(opened.error)};
  if (!opened.db) return out;
  auto connection = std::make_unique<StoreConnection>(opened.db, file);
  if (!connection->prepare_writes(write_sql, format.what))
    out.error = connection->error();
  else
    out.connection = std::move(connection);
  return out;
}

OpenedStore open_store_for_reading(const fs::path& file, const StoreFormat& format) {
  OpenedFile opened = open_store_file_for_reading(file, format);
  OpenedStore out{nullptr, std::move(opened.notices), std::move(opened.error)};
  if (opened.db) out.connection = std::make_unique<StoreConnection>(opened.db, file);
  return out;
}

StoreConnection::StoreConnection(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {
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

TableShape table_shape(sqlite3* db, const char* table) {
  TableShape out;
  sqlite3_stmt* st = nullptr;
  // pragma_table_info describes views too; only a real table will take our writes.
  if (sqlite3_prepare_v2(db,
                         "SELECT t.name, t.pk FROM sqlite_schema s, pragma_table_info(s.name) t "
                         "WHERE s.type = 'table' AND s.name = ?1 ORDER BY t.cid",
                         -1, &st, nullptr) != SQLITE_OK)
    return out;
  sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
  int keys = 0;
  bool first_is_key = false;
  while (sqlite3_step(st) == SQLITE_ROW) {
    const int pk = sqlite3_column_int(st, 1);
    if (pk) ++keys;
    if (out.columns.empty()) first_is_key = pk == 1;
    out.columns.push_back(column_text(st, 0));
  }
  sqlite3_finalize(st);
  out.keyed_by_first = first_is_key && keys == 1;
  return out;
}

}  // namespace manja::sqlite
