// A process killed at any moment never loses a write whose commit had returned, and never
// leaves a save that has to be moved aside.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

// Child side: writes "N_<round>_<i>" = i and then "LAST" = i, commits them as a frame's end
// does, and reports each i once its commit has returned. Runs until killed.
[[noreturn]] void write_until_killed(const fs::path& dir, int round, int report_fd) {
  auto r = sqlite::SqlitePrefStore::open(dir);
  if (!r.store) _exit(2);
  engine::Prefs prefs(*r.store);
  for (int32_t i = 0;; ++i) {
    prefs.set_int("N_" + std::to_string(round) + "_" + std::to_string(i), i);
    prefs.set_int("LAST", i);
    if (!prefs.commit() || ::write(report_fd, &i, sizeof i) != sizeof i) _exit(3);
  }
}

TEST(PrefsKill, EveryReturnedWriteSurvivesSigkill) {
  TempDir dir;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delay_us(0, 40000);
  int total_reported = 0;

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      write_until_killed(dir.path(), round, fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    kill(pid, SIGKILL);
    std::vector<int32_t> reported;
    int32_t v;
    while (read(fds[0], &v, sizeof v) == sizeof v) reported.push_back(v);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;

    auto r = sqlite::SqlitePrefStore::open(dir.path());
    ASSERT_TRUE(r.store) << r.error;
    ASSERT_TRUE(r.notices.empty()) << r.notices.front();  // integrity held, nothing moved
    engine::Prefs prefs(*r.store);
    for (int32_t i : reported)
      ASSERT_EQ(prefs.get_int("N_" + std::to_string(round) + "_" + std::to_string(i), -1), i);
    if (!reported.empty()) {
      int last = prefs.get_int("LAST");
      EXPECT_TRUE(last == reported.back() || last == reported.back() + 1) << last;
    }
    total_reported += static_cast<int>(reported.size());
  }
  EXPECT_GT(total_reported, 0) << "no child ever got a write through";
}

}  // namespace
}  // namespace manja::prefs_test
