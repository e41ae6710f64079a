// Saving under faults a tester of trusted storage tries: a nearly full and a full disk, a
// save locked by another program, two copies on one folder, files the user may not touch,
// and links where the save should be. Progress the game went on from is never lost, and a
// write that cannot be made ends a headless run with a status and a message naming why.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <sstream>

#include "../support/sanitizers.h"
#include "app/autoplay.h"
#include "app/console/console.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"
#include "reliability_support.h"

namespace manja::reliability {
namespace {

struct Summary {
  int won = 0, lost = 0;
  long long coins = 0;
  bool complete = false;  // the summary line was printed
};

// What autoplay reported: per-level lines, and the summary when it got there.
Summary read_report(const std::string& out) {
  Summary s;
  std::istringstream lines(out);
  const std::regex level(R"(^level \S+\s+(won|lost)\s+cuts \S+\s+coins\s+([+-]\d+))");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, level)) {
      (m[1] == "won" ? s.won : s.lost) += 1;
      s.coins += std::stoll(m[2]);
    }
    if (line.rfind("summary:", 0) == 0) s.complete = true;
  }
  return s;
}

// "= int 5" of a console `pref` answer, or nullopt.
std::optional<long long> pref_int(const std::string& save, const std::string& key) {
  RunResult r = run_manja({"console", "--strict", "--save-dir", save}, "pref " + key + "\n");
  const auto at = r.out.find("= int ");
  if (r.status != 0 || at == std::string::npos) return std::nullopt;
  return std::stoll(r.out.substr(at + 6));
}

// Save files moved aside as unusable below `dir`.
int moved_aside(const fs::path& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    n += e.path().filename().string().find(".corrupt-") != std::string::npos;
  return n;
}

// Room for a few dozen levels once the save exists: the bot plays on as long as a refused
// commit goes through again after the journal is folded in, then stops naming the full disk.
// The save holds every level reported, and a start on the full disk never takes the good
// save for a bad one.
TEST(SaveFaults, ANearlyFullDiskLosesNoLevelTheBotReported) {
  on_small_disk(2, [](const fs::path& dir) -> std::string {
    const std::string save = (dir / "save").string();
    if (run_manja({"console", "--strict", "--save-dir", save}, "quit\n").status != 0)
      return "the first start failed";
    fill_disk(dir / "filler", 160 * 1024);
    RunResult run = run_manja({"autoplay", "--levels", "150", "--seed", "4", "--save-dir", save});
    const Summary s = read_report(run.out);
    if (run.status >= 128) return "died: " + run.err;
    if (run.status == 0 && !s.complete) return "exit 0 without a summary: " + run.out;
    if (run.status != 0 && run.err.find("disk is full") == std::string::npos)
      return "stopped without naming the full disk: " + run.err;
    RecordProperty("nearly_full_disk_levels", s.won + s.lost);
    if (s.won + s.lost < 5)
      return "only " + std::to_string(s.won + s.lost) + " levels played on 160 KB: " + run.err;

    // A start on the full disk cannot make the journal's index: an error, nothing moved.
    fill_disk(dir / "filler_rest");
    RunResult full = run_manja({"console", "--save-dir", save}, "pref M_LEVEL_NO\nquit\n");
    if (full.status != 1 || full.err.find("disk is full") == std::string::npos)
      return "a start on the full disk must stop naming it: " + full.err;
    if (full.err.find("moved") != std::string::npos || moved_aside(save) != 0)
      return "a start on the full disk moved the save aside: " + full.err;
    fs::remove(dir / "filler");
    fs::remove(dir / "filler_rest");
    // The level and the wallet hold every reported level, however the run ended.
    const auto level = pref_int(save, "M_LEVEL_NO");
    const auto coins = pref_int(save, "M_TOTAL_COINS");
    // The level in play when the disk filled may be kept without its line.
    if (!level || *level < 1 + s.won || *level > 2 + s.won)
      return "saved level " + std::to_string(level.value_or(-1)) + ", but " +
             std::to_string(s.won) + " wins were reported: " + run.err;
    if (!coins || *coins < 100 + s.coins)
      return "saved coins " + std::to_string(coins.value_or(-1)) + " < reported " +
             std::to_string(100 + s.coins);
    return "";
  });
}

// A disk with room left but no free file for the save's journal: the start stops naming the
// save and what to do, and the good save stays where it is.
TEST(SaveFaults, ADiskWithoutAFreeFileKeepsTheSave) {
  TempDir dir;
  in_private_mounts([&]() -> std::string {
    if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=8m,nr_inodes=64,mode=0700") != 0)
      return "cannot mount a small disk";
    const std::string save = (dir.path() / "save").string();
    if (run_manja({"console", "--strict", "--save-dir", save}, "setpref M_LEVEL_NO int 7\nquit\n")
            .status != 0)
      return "the first start failed";
    // Every file slot taken, then one given back: the journal gets it, its index does not.
    for (int i = 0;; ++i) {
      const fs::path f = dir.path() / ("slot_" + std::to_string(i));
      const int fd = open(f.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (fd < 0) break;
      close(fd);
      if (i > 1000) return "the disk never ran out of files";
    }
    fs::remove(dir.path() / "slot_0");
    RunResult start = run_manja({"console", "--save-dir", save}, "pref M_LEVEL_NO\nquit\n");
    if (start.status == 0) return "a start without a free file went on: " + start.out;
    if (start.err.find("moved") != std::string::npos || moved_aside(save) != 0)
      return "a start without a free file moved the save aside: " + start.err;
    if (start.err.find("prefs.db") == std::string::npos)
      return "the refusal does not name the save: " + start.err;
    for (int i = 1; fs::remove(dir.path() / ("slot_" + std::to_string(i))); ++i) {
    }
    if (pref_int(save, "M_LEVEL_NO") != 7) return "the saved level did not survive";
    return "";
  });
}

TEST(SaveFaults, AFullDiskStopsAHeadlessRunAndKeepsWhatWasSaved) {
  on_small_disk(1, [](const fs::path& dir) -> std::string {
    const std::string save = (dir / "save").string();
    RunResult first = run_manja({"autoplay", "--levels", "1", "--save-dir", save});
    if (first.status != 0) return "first level failed: " + first.err;
    const auto level = pref_int(save, "M_LEVEL_NO");
    fill_disk(dir / "filler");

    for (const auto& args : std::vector<std::vector<std::string>>{
             {"autoplay", "--levels", "3", "--save-dir", save}, {"console", "--save-dir", save}}) {
      RunResult full = run_manja(args, "setpref M_TOTAL_COINS int 5\nframes 600\n");
      if (full.status != 1 || full.err.find("disk is full") == std::string::npos)
        return args[0] + " on a full disk must stop with status 1 naming it: status " +
               std::to_string(full.status) + ": " + full.err;
      if (read_report(full.out).won + read_report(full.out).lost > 0)
        return "a level was reported as played on a full disk: " + full.out;
    }
    fs::remove(dir / "filler");
    if (pref_int(save, "M_LEVEL_NO") != level) return "the saved level changed on a full disk";
    return "";
  });
}

// A store that takes `good` commits and then refuses every one, as a disk that fills up.
class FillingBackend : public platform::MemoryPrefBackend {
 public:
  explicit FillingBackend(int good) : good_(good) {}
  bool write_batch(const std::vector<std::pair<std::string, platform::PrefValue>>& rows) override {
    if (good_-- <= 0) return false;
    return MemoryPrefBackend::write_batch(rows);
  }
  std::string error() const override { return "cannot write to \"prefs.db\" (the disk is full)"; }

 private:
  int good_;
};

// The disk filling up in the middle of play: the bot stops at that frame instead of playing
// on (and reporting levels) as if they were kept; the console's command answers why.
TEST(SaveFaults, ADiskThatFillsMidLevelStopsTheHeadlessRunAtThatFrame) {
  engine::set_log_echo(false);
  {
    app::GameHost host(std::make_unique<FillingBackend>(4), 3);
    app::AutoplayBot bot(host, 1, 3);
    EXPECT_THROW(bot.play_level(300), app::SaveFailed);
    EXPECT_NE(host.save_error().find("disk is full"), std::string::npos) << host.save_error();
  }
  app::GameHost host(std::make_unique<FillingBackend>(1), 3);
  app::console::Console console(host);
  std::ostringstream out;
  console.execute("load ZP_Loading", out);
  console.execute("frames 600", out);
  EXPECT_NE(out.str().find("error: frames: stopped after"), std::string::npos) << out.str();
  EXPECT_NE(console.save_error().find("disk is full"), std::string::npos);
}

// Another program holding the save's write lock, as an open sqlite3 shell in a transaction.
class ForeignWriter {
 public:
  explicit ForeignWriter(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ForeignWriter() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  bool ok() const { return ok_; }

 private:
  sqlite3* db_ = nullptr;
  bool ok_ = false;
};

TEST(SaveFaults, ASaveLockedByAnotherProgramStopsTheRunNamingTheLock) {
  TempDir dir;
  const std::string save = (dir / "save").string();
  ASSERT_EQ(run_manja({"autoplay", "--levels", "1", "--save-dir", save}).status, 0);
  const auto level = pref_int(save, "M_LEVEL_NO");
  TempDir shots;
  const std::vector<std::string> autoplay = {"autoplay", "--levels", "2", "--save-dir", save};
  // The home screen alone writes preferences but records nothing for analytics.
  const std::vector<std::string> play = {
      "play", "--screenshot-dir", shots.path().string(), "--frames", "600", "--save-dir", save};
  std::vector<std::pair<const char*, std::vector<std::string>>> runs = {{"prefs.db", autoplay},
                                                                        {"analytics.db", autoplay}};
  // Drawing starts the software GL driver, whose threads the sanitizers' leak check trips
  // over now and then at exit (see tests/frontend); the release build runs this row.
#if !defined(MANJA_UNDER_ASAN)
  runs.push_back({"prefs.db", play});
#endif
  for (const auto& [store, args] : runs) {
    SCOPED_TRACE(std::string(store) + ", " + args[0]);
    ForeignWriter holder(fs::path(save) / store);
    ASSERT_TRUE(holder.ok());
    const auto start = std::chrono::steady_clock::now();
    RunResult r = run_manja(args);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("holds a lock"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(store), std::string::npos) << r.err;
    // It used to stall two seconds a write and go on; now it stops at the first.
    EXPECT_LT(seconds, 20) << "a locked save kept the run going";
  }
  EXPECT_EQ(pref_int(save, "M_LEVEL_NO"), level);
}

TEST(SaveFaults, ASecondCopyOnTheSameFolderRefusesToStart) {
  TempDir dir;
  const std::string save = (dir / "save").string();
  ConsoleProcess first({"--save-dir", save});
  ASSERT_EQ(first.ask("setpref M_TOTAL_COINS int 43593"), "ok\n");
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"autoplay", "--levels", "1", "--save-dir", save}, {"console", "--save-dir", save}}) {
    SCOPED_TRACE(args[0]);
    RunResult second = run_manja(args, "setpref M_TOTAL_COINS int 1\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("in use by another copy"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find(save), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("pid " + std::to_string(first.pid())), std::string::npos)
        << second.err;
  }
  EXPECT_EQ(first.ask("pref M_TOTAL_COINS"), "= int 43593\nok\n");
  EXPECT_EQ(first.finish(), 0);
  // Once the first is gone the folder is free again, and its coins are there.
  EXPECT_EQ(pref_int(save, "M_TOTAL_COINS"), 43593);
}

// Files of the save the player may not read or write: an error naming the file, nothing
// moved aside, nothing changed.
TEST(SaveFaults, PermissionDeniedIsAnErrorNotCorruption) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own files another user cannot read";
  const uid_t nobody = 65534;
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);
  const fs::path save = dir / "save";
  for (const char* file :
       {"prefs.db", "prefs.db-wal", "prefs.db-shm", "analytics.db", "analytics.db-shm"}) {
    SCOPED_TRACE(file);
    fs::remove_all(save);
    fs::create_directory(save);
    ASSERT_EQ(chown(save.c_str(), nobody, nobody), 0);
    // A save of the player's (nobody's), with one file root's only.
    ASSERT_EQ(run_manja_as(nobody, nobody, {"console", "--save-dir", save.string()},
                           "setpref M_TOTAL_COINS int 7104\nquit\n")
                  .status,
              0);
    if (!fs::exists(save / file)) write_bytes(save / file, std::string(32768, '\0'));
    ASSERT_EQ(chown((save / file).c_str(), 0, 0), 0);
    fs::permissions(save / file, fs::perms::owner_read | fs::perms::owner_write);
    const auto before = snapshot(save);

    RunResult r = run_manja_as(nobody, nobody, {"console", "--save-dir", save.string()},
                               "pref M_TOTAL_COINS\n");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.err.find((save / file).string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ermission denied"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("moved"), std::string::npos) << r.err;
    EXPECT_TRUE(snapshot(save) == before) << "a file was changed or moved";
  }
}

TEST(SaveFaults, ALinkWhereTheSaveShouldBeIsAnErrorNamingIt) {
  TempDir dir;
  const fs::path save = dir / "save";
  fs::create_directory(save);
  struct Case {
    const char* name;
    const char* target;
    const char* says;
  };
  for (const Case& c : {Case{"dangling", "gone/prefs.db", "does not exist"},
                        Case{"looping", "prefs.db", "loops"}}) {
    SCOPED_TRACE(c.name);
    fs::remove(save / "prefs.db");
    fs::create_symlink(c.target, save / "prefs.db");
    RunResult r = run_manja({"console", "--save-dir", save.string()}, "quit\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("symbolic link"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("journal"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_symlink(save / "prefs.db")) << "the link was moved or replaced";
    EXPECT_FALSE(fs::exists(dir / "gone")) << "a save was made through the link";
  }
}

// While the game runs, its journals exist: they too are the user's only, whatever the umask.
TEST(SaveFaults, EveryFileOfARunningGameIsTheUsersOnly) {
  TempDir dir;
  const std::string save = (dir / "save").string();
  const mode_t old = umask(0);
  ConsoleProcess game({"--save-dir", save});
  umask(old);
  ASSERT_EQ(game.ask("setpref K int 1"), "ok\n");
  ASSERT_EQ(game.ask("load ZP_Loading"), "ok\n");
  ASSERT_EQ(game.ask("until scene ZP_Kite_Fly max 30").rfind("= after", 0), 0u);
  ASSERT_EQ(game.ask("wait 1"), "ok\n");
  const int files = files_only_the_user_may_open(save);
  for (const char* f : {"prefs.db-wal", "prefs.db-shm", "analytics.db-wal", "analytics.db-shm"})
    EXPECT_TRUE(fs::exists(fs::path(save) / f)) << f;
  EXPECT_GE(files, 7);
  EXPECT_EQ(game.finish(), 0);
}

}  // namespace
}  // namespace manja::reliability
