// One frame of the engine loop with 1,000 objects each carrying a trivial script.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/world.h"

namespace {

using namespace manja::engine;

// The step is added per Update and not scaled by frame time: y grows by 0.01 a frame, about 1
// after 100 frames. Each object's transform is therefore really written in every frame.
class Spin : public Script {
  MANJA_SCRIPT(Spin)
 public:
  void Update() override { transform()->set_local_position(transform()->local_position() + step); }
  Vec3 step{0, 0.01f, 0};
};

// One object plays every service: the accessors return *this as the interface asked for. The
// service bases are private, so that conversion works only inside the class and callers must go
// through the accessors.
class NullPlatform : public manja::platform::Platform,
                     manja::platform::Clock,
                     manja::platform::Network,
                     manja::platform::Device {
 public:
  manja::platform::Clock& clock() override { return *this; }
  manja::platform::Network& network() override { return *this; }
  manja::platform::Haptics* haptics() override { return nullptr; }
  manja::platform::Device& device() override { return *this; }
  manja::platform::LocalTime now() override { return {}; }
  manja::platform::Reachability reachability() override {
    return manja::platform::Reachability::NotReachable;
  }
  void vibrate() override {}
  void open_url(std::string_view) override {}
  void share(std::string_view, std::string_view) override {}
  void quit() override {}
  void set_sleep_timeout(int) override {}
  manja::platform::AppIdentity identity() override { return {}; }
  manja::platform::SystemInfo system_info() override { return {}; }
};

void BM_EngineFrame(benchmark::State& state) {
  set_log_echo(false);
  // Declared before the engine, so it is destroyed after it.
  NullPlatform platform;
  Engine engine(platform, 1);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine.world().create("Obj")->add_component<Spin>();
  engine.step(1.0f / 60);  // Start for everyone; later frames are the steady state
  for (auto _ : state) engine.step(1.0f / 60);
  // Counts object updates, not frames: 10 iterations with 1000 objects give 10,000 items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Same frame with objects nested three deep, so active-in-hierarchy walks parents.
void BM_EngineFrameNested(benchmark::State& state) {
  set_log_echo(false);
  NullPlatform platform;
  Engine engine(platform, 1);
  // Each pass makes one root and three descendants, so 250 passes give 250 * 4 = 1000 scripted
  // objects, the same load as the flat benchmark.
  for (int i = 0; i < 250; ++i) {
    GameObject* root = engine.world().create("Root");
    Transform* parent = root->transform();
    root->add_component<Spin>();
    for (int d = 0; d < 3; ++d) {
      GameObject* c = engine.world().create("Child", parent);
      c->add_component<Spin>();
      // The new child becomes the next parent, which builds a chain and not three siblings; the
      // last one has three ancestors.
      parent = c->transform();
    }
  }
  engine.step(1.0f / 60);
  for (auto _ : state) engine.step(1.0f / 60);
  // The 1000 is written out by hand and must follow any change to the root count or the depth.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineFrameNested)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
