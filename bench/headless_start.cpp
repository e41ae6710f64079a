// Whole headless processes on the real disk: `manja console` starting on an existing save and
// ending at once, beside the floor of a program that only opens the same SQLite file; and
// `manja autoplay --levels 1` from a fresh save to its exit, against the game time it plays.
// Each iteration is a fresh process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "scratch_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path here() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

using manja::bench::ScratchDir;

// Runs to its end with stdin from /dev/null and stdout to `out` (or /dev/null): seconds, or
// a negative number when it failed.
double run(const std::vector<std::string>& args, const std::string& out = "/dev/null") {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? s : -1;
}

// A save made by one played level, for the starts to open.
bool make_save(const fs::path& dir) {
  return run({(here() / "manja").string(), "autoplay", "--levels", "1", "--save-dir",
              dir.string()}) > 0;
}

// Fresh processes on a save made by one played level: each iteration one run of the command
// `args` gives for the save's folder.
void runs_on_a_save(benchmark::State& state,
                    const std::function<std::vector<std::string>(const fs::path&)>& args,
                    const char* failed) {
  ScratchDir dir;
  if (!make_save(dir.path())) return state.SkipWithError("no save to open");
  for (auto _ : state) {
    const double s = run(args(dir.path()));
    if (s < 0) return state.SkipWithError(failed);
    state.SetIterationTime(s);
  }
}

void BM_HeadlessConsoleStart(benchmark::State& state) {
  runs_on_a_save(
      state,
      [](const fs::path& save) -> std::vector<std::string> {
        return {(here() / "manja").string(), "console", "--seed", "1", "--save-dir", save.string()};
      },
      "manja console failed");
}
BENCHMARK(BM_HeadlessConsoleStart)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_MinimalSqliteOpen(benchmark::State& state) {
  runs_on_a_save(
      state,
      [](const fs::path& save) -> std::vector<std::string> {
        return {(here() / "bench_min_open").string(), (save / "prefs.db").string()};
      },
      "the minimal program failed");
}
BENCHMARK(BM_MinimalSqliteOpen)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// One level from a fresh save, the whole process; `x_real_time` is game seconds per second.
void BM_AutoplayOneLevelProcess(benchmark::State& state) {
  double game = 0, wall = 0;
  for (auto _ : state) {
    ScratchDir dir;
    const std::string out = (dir.path() / "out.txt").string();
    const double s = run({(here() / "manja").string(), "autoplay", "--levels", "1", "--seed", "1",
                          "--save-dir", (dir.path() / "save").string()},
                         out);
    if (s < 0) return state.SkipWithError("manja autoplay failed");
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(([0-9.]+) s of play)")))
      return state.SkipWithError("no summary");
    game += std::stod(m[1]);
    wall += s;
    state.SetIterationTime(s);
  }
  state.counters["x_real_time"] = game / wall;
}
BENCHMARK(BM_AutoplayOneLevelProcess)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
