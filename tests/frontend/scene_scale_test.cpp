// The scene's scale in software GL: it settles where frames hold the budget, never flickers
// between sizes, and comes back up when the machine has time again.
#include "backends/sdl/scene_scale.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace manja::sdl {
namespace {

// Frames run through the controller, each costing what `cost` says at the scale it is
// drawn at; returns the frame numbers at which the scale changed.
std::vector<int> run(SceneScaleController& c, int frames, const std::function<double(float)>& cost,
                     int from = 0) {
  std::vector<int> changes;
  float scale = c.scale();
  for (int i = from; i < from + frames; ++i) {
    const float next = c.add_frame(cost(scale));
    if (next != scale) changes.push_back(i);
    scale = next;
  }
  return changes;
}

TEST(SceneScale, SettlesOnTheLargestScaleThatHoldsTheBudgetAndStaysThere) {
  struct Case {
    const char* what;
    double fixed, per_area;  // a frame's time: fixed + per_area * scale^2
    float settles_at;
  };
  // Budget 14 ms, steps 1, 0.7, 0.5.
  for (const Case& k : {
           Case{"fast enough at full size", 2, 8, 1.0f},
           Case{"just under the budget", 1, 12.9, 1.0f},
           Case{"over at full size, under at 0.7", 2, 20, 0.7f},
           Case{"fill-bound, two steps down", 1, 40, 0.5f},
           Case{"never fast enough: the floor, not below", 20, 40, 0.5f},
       }) {
    SceneScaleController c;
    const auto cost = [&](float s) { return k.fixed + k.per_area * s * s; };
    const auto changes = run(c, 6000, cost);
    EXPECT_FLOAT_EQ(c.scale(), k.settles_at) << k.what;
    // Straight down a step per window and then no more changes: no flicker.
    EXPECT_LE(changes.size(), 4u) << k.what;
    if (!changes.empty()) {
      EXPECT_LT(changes.back(), 200) << k.what;
    }
  }
}

TEST(SceneScale, OneSlowFrameInAWindowMovesNothing) {
  SceneScaleController c;
  // A hitch as long as a picture painted and uploaded at once.
  for (int i = 0; i < 400; ++i) EXPECT_FLOAT_EQ(c.add_frame(i % 20 == 7 ? 200 : 6), 1.0f) << i;
}

TEST(SceneScale, ComesBackUpWhenTimeAllowsButNotBeforeItsWait) {
  SceneScaleController::Options o;
  SceneScaleController c(o);
  // A busy machine: frames are slow even at the floor.
  const auto downs = run(c, 100, [](float s) { return 10 + 60 * s * s; });
  ASSERT_FLOAT_EQ(c.scale(), 0.5f);
  // Quiet again, frames cost little: up one step per wait, to full size.
  const auto ups = run(
      c, 2000, [](float s) { return 2 + 6 * s * s; }, 100);
  EXPECT_FLOAT_EQ(c.scale(), 1.0f);
  ASSERT_EQ(ups.size(), o.steps.size() - 1);
  EXPECT_GE(ups[0], downs.back() + o.wait_up);
  for (size_t i = 1; i < ups.size(); ++i) EXPECT_GE(ups[i] - ups[i - 1], o.wait_up);
}

TEST(SceneScale, AStepUpTakenBackWaitsLongerEachTime) {
  SceneScaleController::Options o;
  SceneScaleController c(o);
  // Full size is slow, the next step fast: a naive controller would swing every second.
  const auto cost = [](float s) { return s > 0.9f ? 20.0 : 4.0; };
  const auto changes = run(c, 4000, cost);
  ASSERT_GE(changes.size(), 5u);
  // Down, up, down, up...: the time spent below before each try up grows.
  std::vector<int> waits;
  for (size_t i = 1; i < changes.size(); i += 2) waits.push_back(changes[i] - changes[i - 1]);
  for (size_t i = 1; i < waits.size(); ++i) {
    if (waits[i - 1] >= o.most_wait) continue;
    EXPECT_GT(waits[i], waits[i - 1] * 3 / 2) << i;
  }
  // Capped: it still tries now and then, no more often than the longest wait.
  SceneScaleController d(o);
  const auto tries = run(d, 20000, cost);
  EXPECT_LE(tries.size(), 2u * (20000 / o.most_wait + 4));
  EXPECT_GT(tries.size(), 2u * (20000 / (o.most_wait + o.window)) - 8);
}

TEST(SceneScale, AStepDownThatDoesNotPayIsTakenBackAndNotRetriedSoon) {
  SceneScaleController::Options o;
  struct Case {
    const char* what;
    std::function<double(float)> cost;
  };
  for (const Case& k : {
           Case{"smaller is slower", [](float s) { return s < 1 ? 24.0 : 20.0; }},
           Case{"bound by other work", [](float s) { return 19.5 + 0.5 * s; }},
       }) {
    SceneScaleController c(o);
    int at_full = 0;
    float scale = 1;
    for (int i = 0; i < 4000; ++i) {
      scale = c.add_frame(k.cost(scale));
      if (scale == 1.0f) ++at_full;
    }
    // One window down each time it tries, at most once per longest wait.
    EXPECT_GE(at_full, 4000 - (4000 / o.most_wait + 1) * o.window) << k.what;
  }
}

TEST(SceneScale, OnlySoftwareRasterisersCount) {
  EXPECT_TRUE(is_software_gl("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(is_software_gl("softpipe"));
  EXPECT_TRUE(is_software_gl("ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device))"));
  EXPECT_FALSE(is_software_gl("AMD Radeon Graphics (radeonsi, renoir)"));
  EXPECT_FALSE(is_software_gl(""));
}

}  // namespace
}  // namespace manja::sdl
