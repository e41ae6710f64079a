// One gameplay frame at 1280x720 drawn offscreen (software GL here): the engine's frame
// and the drawing, waited on until the GPU side is done.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_host.h"
#include "backends/sdl/offscreen.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace {

void BM_GameplayFrame720p(benchmark::State& state) {
  manja::engine::set_log_echo(false);
  std::string why;
  static auto r = manja::sdl::OffscreenRenderer::open(1280, 720, &why);
  if (!r) {
    state.SkipWithError(("no offscreen drawing: " + why).c_str());
    return;
  }
  manja::app::GameHost host(std::make_unique<manja::platform::MemoryPrefBackend>(), 5);
  for (int i = 0; i < 30; ++i) host.step();
  host.engine().scenes().load_scene("ZP_Kite_Fly");
  for (int i = 0; i < 300; ++i) host.step();
  host.engine().set_renderer(&r->frame());
  for (auto _ : state) {
    host.step();
    r->device().finish();
  }
  host.engine().set_renderer(nullptr);
}
BENCHMARK(BM_GameplayFrame720p)->Unit(benchmark::kMillisecond)->MinTime(3);

// The drawing alone, the world held still.
void BM_GameplayDrawOnly720p(benchmark::State& state) {
  manja::engine::set_log_echo(false);
  std::string why;
  static auto r = manja::sdl::OffscreenRenderer::open(1280, 720, &why);
  if (!r) {
    state.SkipWithError(("no offscreen drawing: " + why).c_str());
    return;
  }
  manja::app::GameHost host(std::make_unique<manja::platform::MemoryPrefBackend>(), 5);
  for (int i = 0; i < 30; ++i) host.step();
  host.engine().scenes().load_scene("ZP_Kite_Fly");
  for (int i = 0; i < 300; ++i) host.step();
  for (auto _ : state) {
    r->frame().render(host.engine().world());
    r->device().finish();
  }
}
BENCHMARK(BM_GameplayDrawOnly720p)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
