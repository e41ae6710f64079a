#include "backends/sqlite/store_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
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

// Why the user cannot use a file of the store (empty `what` when nothing is in the way), and
// what they can do about it.
struct Problem {
  std::string what;
  Remedy remedy = Remedy::None;
  std::string file;  // the one to act on
  bool found() const { return !what.empty(); }
};

// Where a symbolic link points, as written in it ("?" when it cannot be read).
std::string link_target(const fs::path& f) {
  char target[PATH_MAX];
  const ssize_t n = readlink(f.c_str(), target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : "?";
}

// The database itself: a dangling or looping link, something that is not a plain file, or
// permission bits, an immutable flag or a read-only mount in the way.
Problem database_problem(const fs::path& f, bool for_writing) {
  struct stat st {};
  if (lstat(f.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) {
    const std::string to = link_target(f);
    if (stat(f.c_str(), &st) != 0)
      return {
          errno == ELOOP
              ? in_quotes(f) + " is a symbolic link that loops (" + in_quotes(to) + ")"
              : in_quotes(f) + " is a symbolic link to " + in_quotes(to) + ", which does not exist",
          Remedy::FixLink, f};
  }
  if (!S_ISREG(st.st_mode)) return {in_quotes(f) + " is not a regular file", Remedy::MoveOut, f};
  if (access(f.c_str(), R_OK) != 0)
    return {"cannot read " + in_quotes(f) + ": " + std::strerror(errno), Remedy::GrantAccess, f};
  if (for_writing && access(f.c_str(), W_OK) != 0)
    return {in_quotes(f) + " is read-only for this user: " + std::strerror(errno),
            Remedy::GrantAccess, f};
  return {};
}

// A journal: besides the database's own troubles, one that is a link of either kind. SQLite
// would write the game's pages through it into whatever it leads to, or take it for broken
// and have the good save moved aside.
Problem journal_problem(const fs::path& f, const fs::path& db, bool for_writing) {
  struct stat st {};
  if (lstat(f.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) {
    return {in_quotes(db) + ": its journal " + in_quotes(f) + " is a symbolic link (to " +
                in_quotes(link_target(f)) + "); the game keeps its journals only as plain files",
            Remedy::MoveOut, f};
  }
  if (S_ISREG(st.st_mode) && st.st_nlink > 1)
    return {in_quotes(db) + ": its journal " + in_quotes(f) + " has " +
                std::to_string(st.st_nlink) +
                " names (a hard link to a file elsewhere); the game keeps its journals only as "
                "files of their own",
            Remedy::MoveOut, f};
  return database_problem(f, for_writing);
}

// The journals beside `file` and, when `file` is a link, beside the file it leads to (where
// SQLite keeps them).
std::vector<fs::path> journals(const fs::path& file) {
  std::vector<fs::path> out;
  for (const char* suffix : kCompanionSuffixes) out.push_back(file.string() + suffix);
  char real[PATH_MAX];
  if (realpath(file.c_str(), real) && fs::path(real) != file)
    for (const char* suffix : kCompanionSuffixes) out.push_back(std::string(real) + suffix);
  return out;
}

Problem first_problem(const fs::path& file, bool for_writing) {
  if (Problem p = database_problem(file, for_writing); p.found()) return p;
  for (const fs::path& journal : journals(file))
    if (Problem p = journal_problem(journal, file, for_writing); p.found()) return p;
  return {};
}

// One copy of the game per file, whatever path reaches it: an flock on the file itself (the
// lock follows the file, not its name, so a second name or a link to it meets the same
// lock). flock and SQLite's own POSIX locks do not meet. The descriptor, or -1 with `error`.
int lock_identity(const fs::path& file, const StoreFormat& format, std::string& error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = refusal(std::string("cannot lock ") + format.what + " " + in_quotes(file) + ": " +
                        std::strerror(errno),
                    Remedy::GrantAccess, file);
    return -1;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  const int why = errno;
  close(fd);
  char real[PATH_MAX];
  const std::string reached = realpath(file.c_str(), real) && fs::path(real) != file
                                  ? " (it is " + in_quotes(real) + ", reached through a link)"
                                  : std::string();
  error = why == EWOULDBLOCK ? refusal(std::string(format.what) + " " + in_quotes(file) + reached +
                                           " is in use by another copy of the game",
                                       Remedy::CloseOtherCopy, file)
                             : refusal(std::string("cannot lock ") + format.what + " " +
                                           in_quotes(file) + ": " + std::strerror(why),
                                       Remedy::None, file);
  return -1;
}

struct Checked {
  sqlite3* db = nullptr;  // set only when the file is sound and ours
  bool files_fault = false;
  std::string why;
  Remedy remedy = Remedy::None;
};

Checked failed(sqlite3* db, int rc, std::string why, const std::vector<std::string>& ours) {
  const int sys_errno = db ? sqlite3_system_errno(db) : 0;
  if (db) close_untouched(db);
  for (const std::string& f : ours) unlink(f.c_str());
  const std::string cause = cause_in_words(rc, sys_errno);
  if (!cause.empty()) why += " " + cause;
  return {nullptr, !not_the_files_fault(rc, sys_errno), std::move(why), remedy_for(rc, sys_errno)};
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

int exec_expect(sqlite3* db, const char* sql, const char* expect) {
  std::vector<std::string> rows;
  int rc = query_column(db, sql, rows);
  if (rc == SQLITE_OK && expect && (rows.empty() || rows[0] != expect)) rc = SQLITE_ERROR;
  return rc;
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
  // `fd` stays open for the sync once SQLite is done with the file; SQLite's locks are its
  // own descriptors', and it closes them first.
  // No one can see the file yet, so it is built without SQLite's syncs or journals (a start
  // that dies here leaves only our leftovers, cleared above) and synced once whole before it
  // gets its name. It is switched to WAL mode last, which writes only its header, so opening
  // it later needs no switch (another transaction and its syncs) and no journal file is
  // made and removed again while it is built.
  int rc = SQLITE_OK;
  sqlite3* db = mode_ok ? open_db(tmp, SQLITE_OPEN_READWRITE, rc) : nullptr;
  if (rc == SQLITE_OK && db)
    rc = sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF", nullptr, nullptr,
                      nullptr);
  if (rc == SQLITE_OK && db) rc = sqlite3_exec(db, format.schema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && db) rc = exec_expect(db, "PRAGMA journal_mode=WAL", "wal");
  if (rc == SQLITE_OK && db && sqlite3_close(db) == SQLITE_OK) db = nullptr;
  if (db && rc == SQLITE_OK) rc = SQLITE_ERROR;  // it would not close
  const bool durable = mode_ok && rc == SQLITE_OK && fsync(fd) == 0;
  const int sys_errno = errno;
  close(fd);
  if (!durable) {
    error = "cannot create " + in_quotes(tmp) + ": " +
            (!mode_ok || rc == SQLITE_OK ? std::strerror(sys_errno)
             : db                        ? sqlite3_errmsg(db)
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

}  // namespace

std::string column_text(sqlite3_stmt* st, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return text ? std::string(text, sqlite3_column_bytes(st, col)) : std::string();
}

namespace {

OpenedFile open_store_file(const fs::path& file, const StoreFormat& format) {
  OpenedFile r;
  if (Problem p = first_problem(file, true); p.found()) {
    r.error = refusal(std::string(format.what) + " " + p.what, p.remedy, p.file);
    return r;
  }
  Checked c;
  struct stat st {};
  if (stat(file.c_str(), &st) == 0) {
    c = st.st_size == 0 ? Checked{nullptr, true, "the file is empty", Remedy::None}
                        : open_checked(file, format, false);
    if (!c.db && !c.files_fault) {
      r.error =
          refusal("cannot open " + std::string(format.what) + " " + in_quotes(file) + ": " + c.why,
                  c.remedy, file);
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
  if (Problem p = first_problem(file, false); p.found()) {
    r.error = refusal(std::string(format.what) + " " + p.what, p.remedy, p.file);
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

// The same file (device and inode) as the descriptor's.
bool same_file(int fd, const fs::path& file) {
  struct stat held {
  }, now{};
  return fstat(fd, &held) == 0 && stat(file.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
         held.st_ino == now.st_ino;
}

OpenedStore open_store(const fs::path& file, const StoreFormat& format, const char* write_sql) {
  OpenedStore out;
  // Locked before it is opened: a second copy must not even move a bad file aside.
  struct stat st {};
  int identity = -1;
  if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      (identity = lock_identity(file, format, out.error)) < 0)
    return out;
  OpenedFile opened = open_store_file(file, format);
  out.notices = std::move(opened.notices);
  out.error = std::move(opened.error);
  // A file moved aside and made afresh is another file: the lock goes with the new one.
  if (opened.db && (identity < 0 || !same_file(identity, file))) {
    if (identity >= 0) close(identity);
    identity = lock_identity(file, format, out.error);
  }
  if (!opened.db || identity < 0) {
    if (opened.db) sqlite3_close_v2(opened.db);
    if (identity >= 0) close(identity);
    return out;
  }
  auto connection = std::make_unique<StoreConnection>(opened.db, file, identity);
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
