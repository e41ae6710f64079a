// Console commands per second on the real game (home scene, in-memory prefs).
#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <streambuf>

#include "app/console/console.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace {

using manja::app::GameHost;
using manja::app::console::Console;

// With no put area set, written characters end up in overflow, which drops them. Returning c
// instead of EOF reports success, so the stream stays good and commands still do their formatting
// work.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// Host and console are built once, outside the timed loop, so whatever one execution changes is
// still there for the next. One item is one command, which makes items per second commands per
// second.
void run_command(benchmark::State& state, const char* line) {
  manja::engine::set_log_echo(false);
  GameHost host(std::make_unique<manja::platform::MemoryPrefBackend>(), 7);
  Console console(host);
  NullBuffer sink;
  std::ostream out(&sink);
  console.execute("frames 1", out);  // past the home screen's start-up
  for (auto _ : state) benchmark::DoNotOptimize(console.execute(line, out));
  state.SetItemsProcessed(state.iterations());
}

void BM_Frame(benchmark::State& s) {
  run_command(s, "frames 1");
}
void BM_Pref(benchmark::State& s) {
  run_command(s, "pref M_TOTAL_COINS");
}
void BM_Setpref(benchmark::State& s) {
  run_command(s, "setpref E2E_BENCH int 5");
}
// The inner quotes are part of the command line, because the object's name contains a space.
void BM_Obj(benchmark::State& s) {
  run_command(s, "obj \"Main Camera\"");
}
void BM_PathProp(benchmark::State& s) {
  run_command(s, "prop Canvas/Current_Level_TXT text");
}
void BM_Expect(benchmark::State& s) {
  run_command(s, "expect pref M_TOTAL_COINS == int 100");
}
void BM_Comment(benchmark::State& s) {
  run_command(s, "   # nothing to do");
}

BENCHMARK(BM_Frame);
BENCHMARK(BM_Pref);
BENCHMARK(BM_Setpref);
BENCHMARK(BM_Obj);
BENCHMARK(BM_PathProp);
BENCHMARK(BM_Expect);
BENCHMARK(BM_Comment);

}  // namespace

BENCHMARK_MAIN();
