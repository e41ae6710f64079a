/*
 * Drives an Engine one frame at a time and checks what happens in which order, how the clock
 * advances, and how the free accessors, random generator, log sinks and input latch behave. The
 * frame-order test works through a static pointer: the fixture aims Phases::out at its own list,
 * the scripts, routines and renderer append to it, and the test compares the list after each step.
 * Tests about the engine's lifetime or seed build their own Engine in an inner scope.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

using ::testing::ElementsAre;

// Notes each phase of a frame it can see.
class Phases : public Script {
  MANJA_SCRIPT(Phases)
 public:
  // Shared by every Phases instance and by PhaseRenderer, so it must point at a live list before
  // any of them runs.
  static inline std::vector<std::string>* out = nullptr;
  void Start() override { out->push_back("start"); }
  void Update() override {
    out->push_back(input().back_key_down() ? "update+back" : "update");
    // Doomed carries a Phases too, but is destroyed before it can start, so its one entry is the
    // "destroy" at the end of the first frame. The counter keeps later updates from setting all
    // this off again.
    if (++updates == 1) {
      start_routine(Timed());
      start_routine(Eof());
      world().destroy(world().create("Doomed")->add_component<Phases>()->game_object());
    }
  }
  void OnDestroy() override {
    // The fixture clears the pointer before its base class tears the engine down, so a script
    // destroyed that late finds null here.
    if (out) out->push_back("destroy");
  }
  Routine Timed() {
    co_await next_frame();
    out->push_back("routine");
  }
  Routine Eof() {
    co_await end_of_frame();
    out->push_back("eof");
  }
  int updates = 0;
};

class PhaseRenderer : public Renderer {
 public:
  void render(World&) override { Phases::out->push_back("render"); }
};

class FrameTest : public EngineTest {
 protected:
  FrameTest() { Phases::out = &seen; }
  ~FrameTest() override { Phases::out = nullptr; }
  std::vector<std::string> seen;
};

TEST_F(FrameTest, PhasesRunInTheDocumentedOrder) {
  PhaseRenderer renderer;
  engine.set_renderer(&renderer);
  engine.scenes().register_scene("S", [](World& world) {
    world.create("P")->add_component<Phases>();
    Phases::out->push_back("build");
  });
  engine.scenes().load_scene("S");
  engine.input().press_back();
  engine.step(kDt);
  // A routine waiting on end_of_frame() resumes within the same step, after rendering and before
  // deferred destruction. One waiting on next_frame() is held back to the second step, where it
  // resumes after Update.
  EXPECT_THAT(seen, ElementsAre("build", "start", "update+back", "render", "eof", "destroy"));
  seen.clear();
  engine.step(kDt);
  EXPECT_THAT(seen, ElementsAre("update", "routine", "render"));
  // The renderer is a local that dies before the fixture's engine, so the engine must let go of
  // it.
  engine.set_renderer(nullptr);
}

TEST_F(EngineTest, TimeFieldsFollowRealTimeAndScale) {
  frames(3);
  EXPECT_EQ(engine.time().frame_count, 3u);
  EXPECT_FLOAT_EQ(engine.time().delta_time, kDt);
  EXPECT_NEAR(engine.time().time, 3 * kDt, 1e-6);
  engine.time().time_scale = 0.5f;
  engine.step(0.1f);
  EXPECT_FLOAT_EQ(engine.time().delta_time, 0.05f);
  EXPECT_FLOAT_EQ(engine.time().unscaled_delta_time, 0.1f);
  // Scaled time gains 0.1 * 0.5 = 0.05, unscaled time the full 0.1.
  EXPECT_NEAR(engine.time().time, 3 * kDt + 0.05, 1e-6);
  EXPECT_NEAR(engine.time().unscaled_time, 3 * kDt + 0.1, 1e-6);
  engine.time().time_scale = 0;
  frames(10);
  EXPECT_EQ(engine.time().delta_time, 0.0f);
  EXPECT_NEAR(engine.time().time, 3 * kDt + 0.05, 1e-6);
  // Nonsense frame times count as no time at all.
  double before = engine.time().unscaled_time;
  engine.time().time_scale = 1;
  for (float bad : {-1.0f, NAN, INFINITY}) engine.step(bad);
  EXPECT_EQ(engine.time().unscaled_time, before);
  // Frames count even when they add no time: 3 + 1 + 10 + 3 = 17.
  EXPECT_EQ(engine.time().frame_count, 17u);
}

TEST_F(EngineTest, AccessorsReachTheLiveEngine) {
  // The qualified name is needed because the fixture's member engine hides the function.
  EXPECT_EQ(&engine::engine(), &engine);
  EXPECT_EQ(&world(), &engine.world());
  EXPECT_EQ(&scenes(), &engine.scenes());
  EXPECT_EQ(&time(), &engine.time());
  EXPECT_EQ(&random(), &engine.random());
  EXPECT_EQ(&input(), &engine.input());
  EXPECT_EQ(&platform(), &platform_);
}

TEST(EngineLifetime, AccessorsFallBackOnceTheEngineIsGone) {
  LogCapture log;
  FakePlatform p;
  Ref<GameObject> survivor;
  {
    Engine e(p, 1);
    survivor = e.world().create("X");
    EXPECT_EQ(current_engine(), &e);
  }
  EXPECT_EQ(current_engine(), nullptr);
  EXPECT_EQ(World::current(), nullptr);
  EXPECT_FALSE(survivor);
  EXPECT_EQ(time().frame_count, 0u);  // a still clock, not a dangling one
}

TEST(RandomTest, SeededRunsRepeat) {
  Random a, b;
  a.seed(42);
  b.seed(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    EXPECT_EQ(a.range(-1.0f, 1.0f), b.range(-1.0f, 1.0f));
  }
  Random c;
  c.seed(43);
  int same = 0;
  a.seed(42);
  for (int i = 0; i < 100; ++i) same += a.range(0, 1000000) == c.range(0, 1000000);
  // Two unrelated sequences over a million values match about 100 / 1000000 = 0.0001 times, so
  // three matches would mean the seed hardly matters.
  EXPECT_LT(same, 3);
}

TEST(RandomTest, IntegerRangeExcludesTheTop) {
  Random r;
  r.seed(9);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The width of this range, 4294967295, does not fit a 32-bit int.
    int v = r.range(INT32_MIN, INT32_MAX);
    EXPECT_LT(v, INT32_MAX);
  }
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
  Random r;
  r.seed(5);
  // Each starts beyond the opposite end of the range, so the first draw replaces both.
  float lo = 1, hi = -1;
  for (int i = 0; i < 5000; ++i) {
    float v = r.range(-0.5f, 0.5f);
    ASSERT_GE(v, -0.5f);
    ASSERT_LE(v, 0.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -0.49f);
  EXPECT_GT(hi, 0.49f);
  EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
  float v = r.value();
  EXPECT_TRUE(v >= 0 && v <= 1);
}

TEST(RandomTest, EngineSeedMakesTheEngineGeneratorRepeat) {
  LogCapture log;
  FakePlatform p;
  std::vector<int> first, second;
  // Each pass destroys its engine before the next is built, so random() reaches the one just
  // seeded.
  for (auto* out : {&first, &second}) {
    Engine e(p, 1234);
    for (int i = 0; i < 10; ++i) out->push_back(random().range(0, 100));
  }
  EXPECT_EQ(first, second);
}

TEST(LogTest, SinksGetLinesWithTheirLevel) {
  struct Sink : LogSink {
    std::vector<std::pair<LogLevel, std::string>> got;
    void write(LogLevel l, std::string_view line) override { got.emplace_back(l, line); }
  } sink;
  set_log_echo(false);
  add_log_sink(&sink);
  add_log_sink(&sink);  // adding twice does not double lines
  debug_log("Patch Enter");
  debug_log_warning("PREFS: slow");
  debug_log_error("SCENE: bad");
  // The sink is a local, so it must be unregistered before the test returns.
  remove_log_sink(&sink);
  debug_log("after");
  ASSERT_EQ(sink.got.size(), 3u);
  EXPECT_EQ(sink.got[0], std::make_pair(LogLevel::Info, std::string("Patch Enter")));
  EXPECT_EQ(sink.got[1].first, LogLevel::Warning);
  EXPECT_EQ(sink.got[2].first, LogLevel::Error);
}

TEST(LogTest, EchoWritesToStandardErrorOnlyWhenOn) {
  set_log_echo(true);
  ::testing::internal::CaptureStderr();
  debug_log("Interstitial ad loaded.");
  debug_log_error("SCENE: unknown scene 'X'");
  std::string echoed = ::testing::internal::GetCapturedStderr();
  // The switch outlives the test, so it is turned off here for the silent half and for whatever
  // runs next.
  set_log_echo(false);
  ::testing::internal::CaptureStderr();
  debug_log("quiet");
  std::string silent = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(echoed.find("Interstitial ad loaded.\n"), std::string::npos);
  EXPECT_NE(echoed.find("ERROR: SCENE: unknown scene 'X'"), std::string::npos);
  EXPECT_EQ(silent, "");
}

TEST(InputTest, AxesAndBackKeyLatch) {
  Input in;
  EXPECT_EQ(in.get_axis("Horizontal"), 0.0f);
  in.set_axis("Horizontal", 0.5f);
  in.set_axis("Horizontal", -1.0f);
  EXPECT_EQ(in.get_axis("Horizontal"), -1.0f);
  EXPECT_EQ(in.get_axis("horizontal"), 0.0f);
  // A press waits for begin_frame(), then reads true until the next one.
  in.press_back();
  EXPECT_FALSE(in.back_key_down());
  in.begin_frame();
  EXPECT_TRUE(in.back_key_down());
  in.begin_frame();
  EXPECT_FALSE(in.back_key_down());
}

}  // namespace
}  // namespace manja::engine::testing
