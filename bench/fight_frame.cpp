// Gameplay cost without rendering: one frame tick of the gameplay scene (all scripts and
// physics) with 3, 10 and 100 opponents in the sky, and a whole level played by the bot.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "fight/ai_spawing.h"
#include "platform/pref_backend.h"
#include "scenes/scene_registry.h"
#include "state/pref_keys.h"

namespace {

using manja::app::GameHost;

std::unique_ptr<GameHost> fresh_host() {
  manja::engine::set_log_echo(false);
  return std::make_unique<GameHost>(std::make_unique<manja::platform::MemoryPrefBackend>(), 1);
}

// The gameplay scene with `opponents` flying: the spawners' own (those that fly from the
// start), plus copies of the template placed around the same spawners.
void BM_GameplayFrame(benchmark::State& state) {
  auto host = fresh_host();
  host->prefs().set_int(manja::state::kMLevelNo, 5);
  host->engine().scenes().load_scene(manja::scenes::kKiteFlyScene);
  for (int i = 0; i < 90; ++i) host->step();  // every spawner has flown its first opponent
  auto& world = manja::engine::world();
  auto spawners = world.find_objects_of_type<manja::fight::AI_Spawing>();
  const int extra =
      static_cast<int>(state.range(0)) - static_cast<int>(world.find_all("Opponent").size());
  for (int i = 0; i < extra; ++i) {
    auto* from = spawners[i % spawners.size()];
    auto* copy =
        world.instantiate(*from->Opponent_Template,
                          from->transform()->position() + manja::engine::Vec3{i * 0.5f, 0, 0},
                          from->transform()->rotation());
    copy->set_name("Opponent");
    copy->set_active(true);
  }
  for (auto _ : state) host->step();
  state.counters["opponents"] = static_cast<double>(world.find_all("Opponent").size());
}
BENCHMARK(BM_GameplayFrame)->Arg(3)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// From the home screen through loading into one level, played to its result by the bot.
void BM_WholeLevel(benchmark::State& state) {
  double game_seconds = 0;
  int levels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = fresh_host();
    manja::app::AutoplayBot bot(*host, 1, 1);
    state.ResumeTiming();
    auto report = bot.play_level();
    if (report) game_seconds += report->seconds, ++levels;
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_level"] = levels ? game_seconds / levels : 0;
  state.counters["game_s"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
