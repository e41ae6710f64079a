// One physics step over a sky of opponents: each carries a string trigger, a kite box and a
// rigid body, as the gameplay scene does.
#include <benchmark/benchmark.h>

#include "backends/headless/headless_platform.h"
#include "engine/engine.h"
#include "engine/physics.h"

namespace {

using namespace manja;

void BM_PhysicsStep(benchmark::State& state) {
  headless::HeadlessPlatform platform;
  engine::Engine eng(platform, 7);
  engine::physics::reset();
  engine::Random& rnd = eng.random();
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* set = eng.world().create("Opponent");
    set->transform()->set_position({rnd.range(-60.0f, 60.0f), 0, rnd.range(20.0f, 80.0f)});
    engine::GameObject* string = eng.world().create("StartPOS", set->transform());
    auto* line = string->add_component<engine::BoxCollider>();
    line->is_trigger = true;
    line->size = {0.05f, 0.05f, 40};
    string->transform()->set_local_euler_angles({rnd.range(-60.0f, -20.0f), 0, 0});
    engine::GameObject* kite = eng.world().create("AI_Kite", set->transform());
    kite->transform()->set_local_position({0, 30, 20});
    kite->add_component<engine::BoxCollider>();
    engine::ensure_rigidbody(*kite)->use_gravity = false;
  }
  for (auto _ : state) engine::physics::step(eng.world(), 1.0f / 60);
  engine::physics::reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(3)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
