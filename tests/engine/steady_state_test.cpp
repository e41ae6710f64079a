// The frame loop must not allocate once a scene has settled: counts every operator new made
// while a flag is up.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/world.h"
#include "engine_test_support.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace manja::engine::testing {
namespace {

class Busy : public Script {
  MANJA_SCRIPT(Busy)
 public:
  void Start() override {
    start_routine(Ticker());
    start_routine(Sleeper());
  }
  void Update() override { transform()->translate({0, 0, 0.01f}); }
  Routine Ticker() {
    for (;;) {
      co_await next_frame();
      co_await end_of_frame();
    }
  }
  Routine Sleeper() {
    for (;;) co_await seconds(0.05f);
  }
};

TEST_F(EngineTest, SettledFramesDoNotAllocate) {
  for (int i = 0; i < 1000; ++i) {
    GameObject* go = w().create("Busy");
    if (i % 10 == 0) go->add_component<Busy>();
    go->add_component<Recorder>();
  }
  frames(10);  // Start, routine frames and every vector's capacity settle here

  // The counter itself must see allocations, or a zero below proves nothing.
  g_allocations = 0;
  g_counting = true;
  auto* probe = new std::string(200, 'x');
  g_counting = false;
  EXPECT_GE(g_allocations.load(), 1);
  delete probe;

  g_allocations = 0;
  g_counting = true;
  frames(100);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
}  // namespace manja::engine::testing
