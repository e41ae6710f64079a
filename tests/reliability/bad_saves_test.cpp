// Bad save folders met at start: every one gives a clear message and either a working game
// or a clean exit with a non-zero status, and every byte that was there before is still
// somewhere in the folder afterwards.
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "backends/sqlite/sqlite_pref_store.h"
#include "engine/prefs.h"
#include "reliability_support.h"

namespace manja::reliability {
namespace {

// Sets a value and reads it back in one run, so it shows that the game can use its store, not that
// the value outlives the exit.
const std::string kProbe = "setpref REL_PROBE int 5\npref REL_PROBE\nquit\n";

// A failed ASSERT leaves only this function; the caller runs on, and the test learns of it through
// HasFatalFailure.
void run_sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A database spanning many pages, cut in half.
void truncated_database(const fs::path& file) {
  // Each of the 400 values is 200 characters long, so they take 80,000 bytes and cannot fit in one
  // page.
  run_sql(file,
          "CREATE TABLE t (k TEXT PRIMARY KEY, v TEXT);"
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
          "INSERT INTO t SELECT 'KEY_' || i, printf('%.200c', 'x') FROM n;");
  // The front half keeps the SQLite header, so the file still passes for a database while later
  // pages are gone.
  fs::resize_file(file, fs::file_size(file) / 2);
}

// Root ignores permission bits; the immutable flag binds it too. False where it cannot be set.
bool set_immutable(const fs::path& p, bool on) {
  int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  // Changes one bit and writes the other flags back as read. A failed read must stop the write, or
  // flags, still 0, would clear them all.
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return ok;
}

// Read-only for whoever runs the test.
void make_read_only(const fs::path& p) {
  // Mode 0544: the owner's execute bit lets a folder still be entered, so one helper serves files
  // and folders.
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                         fs::perms::others_read);
  if (geteuid() == 0 && !set_immutable(p, true))
    GTEST_SKIP() << "cannot make " << p << " read-only";
}

enum class Expect { Works, Refuses };

// A null message leaves standard error unchecked.
struct BadSave {
  std::string name;
  std::function<void(const fs::path& dir)> make;
  Expect expect;
  const char* message;             // part of what the player is told on standard error
  const char* save_dir = nullptr;  // relative to the folder, when not the folder itself
};

const std::string kPrefs = sqlite::SqlitePrefStore::kFileName;
const std::string kAnalytics = "analytics.db";

std::vector<BadSave> bad_saves() {
  std::vector<BadSave> cases;
  for (const std::string& file : {kPrefs, kAnalytics}) {
    // The name is captured by value, since these functions run after the loop and its list are
    // gone.
    cases.push_back({file + " truncated", [file](auto& d) { truncated_database(d / file); },
                     Expect::Works, "moved"});
    // An empty analytics queue holds nothing to lose and simply starts again.
    cases.push_back({file + " zero length", [file](auto& d) { write_bytes(d / file, ""); },
                     Expect::Works, file == kPrefs ? "moved" : nullptr});
    cases.push_back({file + " garbage",
                     [file](auto& d) { write_bytes(d / file, std::string(9000, '\xa5')); },
                     Expect::Works, "moved"});
    cases.push_back({file + " wrong schema",
                     [file](auto& d) {
                       // SQLite opens this file without complaint; only its tables show that it is
                       // no save.
                       run_sql(d / file, "CREATE TABLE prefs (name TEXT, points INTEGER)");
                       run_sql(d / file, "CREATE TABLE records (x)");
                     },
                     Expect::Works, "moved"});
  }
  cases.push_back({"read-only prefs.db",
                   [](auto& d) {
                     auto r = sqlite::SqlitePrefStore::open(d);
                     ASSERT_TRUE(r.store) << r.error;
                     engine::Prefs(*r.store).set_int("M_TOTAL_COINS", 1234);
                     // Lets go of the store while the file can still be written, so nothing it
                     // does on closing meets the read-only file.
                     r.store.reset();
                     make_read_only(d / kPrefs);
                   },
                   Expect::Refuses, "read-only"});
  cases.push_back({"save folder is a file",
                   [](auto& d) { write_bytes(d / "manja", "a file, not a folder"); },
                   Expect::Refuses, "not a folder", "manja"});
  cases.push_back({"read-only save folder",
                   [](auto& d) {
                     fs::create_directory(d / "saves");
                     make_read_only(d / "saves");
                   },
                   Expect::Refuses, "not writable", "saves"});
  return cases;
}

TEST(BadSaves, EachGivesAMessageAndAWorkingGameOrACleanExitLosingNothing) {
  int tried = 0;
  for (const BadSave& c : bad_saves()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir.path());
    // A skip or failed ASSERT inside make returns only from the helper, so it is picked up here.
    // The return ends the whole test, not just this case.
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    const fs::path save = c.save_dir ? dir / c.save_dir : dir.path();
    // Taken from the top folder, not the save folder, so a file moved anywhere below it still
    // counts as kept.
    const auto before = snapshot(dir.path());

    RunResult r = run_manja({"console", "--strict", "--save-dir", save.string()}, kProbe);
    ++tried;
    if (c.expect == Expect::Works) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_NE(r.out.find("= int 5\nok"), std::string::npos) << r.out;
    } else {
      EXPECT_NE(r.status, 0) << r.out;
      // A death by signal is reported as 128 plus its number, so signal 11 gives 139 and does not
      // pass for a refusal.
      EXPECT_LT(r.status, 128) << "died of a signal: " << r.err;
    }
    if (c.message) {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find("manja: "), 0u) << r.err;
    }
    EXPECT_EQ(lost_files(before, snapshot(dir.path())), std::vector<std::string>{});

    // An immutable file cannot be deleted, so the flag comes off before TempDir is destroyed. The
    // checks above are EXPECT, which lets a failed case still get here. Where there is no such
    // file, the call just returns false.
    set_immutable(save, false);
    set_immutable(save / kPrefs, false);
  }
  RecordProperty("bad_saves_tried", tried);
}

TEST(BadSaves, AFullDiskKeepsTheProgressAndSaysWhatItCouldNotSave) {
  // The scenario runs in a child process, so it reports a failure as the text it returns; an empty
  // string is a pass.
  on_small_disk(1, [](const fs::path& dir) -> std::string {
    const std::string saves = (dir / "saves").string();
    RunResult first = run_manja({"console", "--strict", "--save-dir", saves},
                                "setpref M_TOTAL_COINS int 777\nquit\n");
    if (first.status != 0) return "first run failed: " + first.err;
    fill_disk(dir / "filler");

    RunResult full = run_manja({"console", "--save-dir", saves},
                               "frames 60\nsetpref REL_PROBE int 5\npref M_TOTAL_COINS\nquit\n");
    const bool refused = full.status != 0;
    if (refused && (full.status >= 128 || full.err.rfind("manja: ", 0) != 0))
      return "a full disk must end cleanly with a message: " + full.err;
    // True only if the game ran and never said it could not save. Only then must the last run find
    // the 5; a refusal or an admitted failure excuses the probe, but not the 777.
    const bool probe_saved = !refused && full.out.find("could not save") == std::string::npos;
    if (!refused && full.out.find("= int 777") == std::string::npos)
      return "the saved wallet is gone on a full disk: " + full.out;

    fs::remove(dir / "filler");
    // With space free again, a new process shows what reached the disk, not what the full run held
    // in memory.
    RunResult after = run_manja({"console", "--strict", "--save-dir", saves},
                                "pref M_TOTAL_COINS\npref REL_PROBE\nquit\n");
    if (after.status != 0 || after.err.find("moved") != std::string::npos)
      return "the save did not survive the full disk: " + after.err;
    if (after.out.find("= int 777") == std::string::npos) return "wallet lost: " + after.out;
    if (probe_saved && after.out.find("= int 5") == std::string::npos)
      return "a write answered ok on the full disk is missing: " + after.out;
    return "";
  });
}

}  // namespace
}  // namespace manja::reliability
