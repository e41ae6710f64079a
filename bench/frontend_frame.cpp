// The home and gameplay frames at 1280x720 drawn offscreen (software GL here): the engine's
// frame and the drawing, waited on until the GPU side is done. The software rasteriser gets
// two threads, as on a two-core machine, unless LP_NUM_THREADS says otherwise. Timed by the
// wall clock: most of a frame is spent on the rasteriser's threads, not the main one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_host.h"
#include "backends/sdl/offscreen.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace {

// One offscreen context for the program, as the game has one.
manja::sdl::OffscreenRenderer* renderer(benchmark::State& state) {
  static std::string why;
  static auto r = manja::sdl::OffscreenRenderer::open(1280, 720, &why);
  if (!r) state.SkipWithError(("no offscreen drawing: " + why).c_str());
  return r.get();
}

// A fresh game at 1280x720, its home screen started.
std::unique_ptr<manja::app::GameHost> started() {
  manja::engine::set_log_echo(false);
  auto host = std::make_unique<manja::app::GameHost>(
      std::make_unique<manja::platform::MemoryPrefBackend>(), 5);
  host->engine().screen().width = 1280;
  host->engine().screen().height = 720;
  for (int i = 0; i < 30; ++i) host->step();
  return host;
}

// The home screen of a returning player with nothing open: the wallet, the buttons, the
// weather row over the backdrop.
std::unique_ptr<manja::app::GameHost> at_home() {
  auto host = started();
  // The bonus and the wheel the first start opens, closed as a player would.
  for (const char* dialog : {"Spin_Canvas", "DailyReward_Canvas"})
    for (auto* o : host->engine().world().find_all(dialog)) o->set_active(false);
  for (int i = 0; i < 30; ++i) host->step();
  return host;
}

// A game that has flown 300 frames into a level.
std::unique_ptr<manja::app::GameHost> mid_level() {
  auto host = started();
  host->engine().scenes().load_scene("ZP_Kite_Fly");
  for (int i = 0; i < 300; ++i) host->step();
  return host;
}

// Whole frames of the game on the screen: the step, the drawing, the GPU side finished.
void whole_frames(benchmark::State& state, std::unique_ptr<manja::app::GameHost> (*reach)()) {
  auto* r = renderer(state);
  if (!r) return;
  auto host = reach();
  host->engine().set_renderer(&r->frame());
  for (auto _ : state) {
    host->step();
    r->device().finish();
  }
  host->engine().set_renderer(nullptr);
}

void BM_HomeFrame720p(benchmark::State& state) {
  whole_frames(state, at_home);
}
BENCHMARK(BM_HomeFrame720p)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_GameplayFrame720p(benchmark::State& state) {
  whole_frames(state, mid_level);
}
BENCHMARK(BM_GameplayFrame720p)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The drawing alone, the world held still.
void BM_GameplayDrawOnly720p(benchmark::State& state) {
  auto* r = renderer(state);
  if (!r) return;
  auto host = mid_level();
  for (auto _ : state) {
    r->frame().render(host->engine().world());
    r->device().finish();
  }
}
BENCHMARK(BM_GameplayDrawOnly720p)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Before the driver loads: it reads this once.
  setenv("LP_NUM_THREADS", "2", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
