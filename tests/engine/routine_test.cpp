/*
 * Drives coroutine routines and delayed invokes through the engine's frame loop and pins the exact
 * frame in which each one resumes. The Timer script stamps every mark with the current frame
 * count, so a test starts a routine, runs a number of frames and compares strings such as "f1@2".
 * The fixture runs one frame first, which is why the literal numbers count from 1. The tests also
 * cover what ends a routine or a pending invoke, such as deactivation, destruction or an explicit
 * stop, and how operations are called by name with text arguments.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/world.h"
#include "engine_test_support.h"

namespace manja::engine::testing {
namespace {

using ::testing::ElementsAre;

// Records the frame number at each step of its routines.
class Timer : public Script {
  MANJA_SCRIPT(Timer)
 public:
  std::vector<std::string> marks;
  int ticks = 0;

  void mark(const std::string& what) {
    marks.push_back(what + "@" + std::to_string(time().frame_count));
  }
  Routine Wait(float t) {
    mark("begin");
    co_await seconds(t);
    mark("end");
  }
  Routine WaitReal(float t) {
    co_await realtime_seconds(t);
    mark("real");
  }
  Routine Frames() {
    mark("f0");
    co_await next_frame();
    mark("f1");
    co_await next_frame();
    mark("f2");
  }
  Routine EndOfFrame() {
    co_await end_of_frame();
    mark("eof");
    co_await end_of_frame();
    mark("eof2");
  }
  // Counts before it waits, so ticks is 1 as soon as the routine starts and grows by one in each
  // frame that resumes it.
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await next_frame();
    }
  }
  // The mark after destroy still writes to this script, so its memory has to stay valid until the
  // routine reaches its next wait.
  Routine DestroySelfThenContinue() {
    co_await next_frame();
    world().destroy(game_object());
    mark("after-destroy");  // runs on to the next wait, then the routine ends
    co_await next_frame();
    mark("never");
  }
  Routine DeactivateSelf() {
    co_await next_frame();
    game_object()->set_active(false);
    co_await next_frame();
    mark("never");
  }
  Routine Spawner() {
    co_await next_frame();
    start_routine(Frames());  // a routine may start others
    mark("spawned");
  }
  Routine Throws() {
    co_await next_frame();
    throw std::runtime_error("kite string snapped");
  }
  // One-shot switch: Update clears it before starting the routine, or each later frame would start
  // another one.
  bool eof_from_update = false;
  void Update() override {
    if (!eof_from_update) return;
    eof_from_update = false;
    start_routine(EndOfFrame());
  }
  void Ping() { mark("ping"); }
  void Value(int v) { mark("value" + std::to_string(v)); }
  // The table is static, so it is built on the first call and shared by every Timer. Its strings
  // are the names that invoke and call look up; the routines are not in it and can't be reached
  // that way.
  const OpTable& ops() const override {
    static const OpTable t = OpTable().add("Ping", &Timer::Ping).add("Value", &Timer::Value);
    return t;
  }
};

class RecordingRenderer : public Renderer {
 public:
  // Keeps a reference to the caller's pointer, not a copy of it, so that variable must outlive the
  // renderer. Setting it to null turns the marks off.
  explicit RecordingRenderer(Timer*& t) : timer_(t) {}
  void render(World&) override {
    if (timer_) timer_->mark("render");
  }

 private:
  Timer*& timer_;
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    go = w().create("Owner");
    timer = go->add_component<Timer>();
    frames(1);  // frame 1 is done: routines below begin in frame 1's aftermath
  }
  GameObject* go = nullptr;
  Timer* timer = nullptr;
};

// A frame here is 1/60 s, so 0.5 s at scale 1 takes 30 frames, and at scale 0.5 it takes 60, since
// each frame then adds half as much game time.
TEST_F(RoutineTest, SecondsResumeInFirstFrameWhoseGameTimeHasReachedTheTarget) {
  struct Case {
    float wait;
    float scale;
    int frames_later;
  };
  const Case cases[] = {
      {0.0f, 1, 1},                                    // never in the same frame
      {0.01f, 1, 1},                                   // shorter than a frame
      {0.5f, 1, 30},    {1.0f, 1, 60}, {1.0f, 2, 30},  // scale 2 halves the real wait
      {0.5f, 0.5f, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "wait " << c.wait << " scale " << c.scale);
    timer->marks.clear();
    engine.time().time_scale = c.scale;
    uint64_t now = engine.time().frame_count;
    timer->start_routine(timer->Wait(c.wait));
    // The two spare frames let a late resume still leave its mark, so that it fails on the frame
    // number and not on a missing entry.
    frames(c.frames_later + 2);
    ASSERT_EQ(timer->marks.size(), 2u);
    EXPECT_EQ(timer->marks[0], "begin@" + std::to_string(now));  // runs at once to its wait
    EXPECT_EQ(timer->marks[1], "end@" + std::to_string(now + c.frames_later));
  }
}

// Frames of 0.1 s and 0.2 s add up to a 0.3 s wait, though in float they fall a hair short:
// the wait ends in the second frame, not a frame late.
TEST_F(RoutineTest, UnevenFramesThatReachAWaitEndItDespiteRounding) {
  uint64_t now = engine.time().frame_count;
  timer->start_routine(timer->Wait(0.3f));
  engine.step(0.1f);
  engine.step(0.2f);
  ASSERT_EQ(timer->marks.size(), 2u);
  EXPECT_EQ(timer->marks[1], "end@" + std::to_string(now + 2));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
  engine.time().time_scale = 0;
  timer->start_routine(timer->Wait(0.1f));
  timer->start_routine(timer->WaitReal(0.1f));
  frames(120);
  // The 0.1 s real wait takes 6 frames from frame 1, hence 7. The scaled wait gains nothing in 120
  // frames, so it needs its full 6 after frame 121 and ends in 127.
  EXPECT_THAT(timer->marks, ElementsAre("begin@1", "real@7"));
  engine.time().time_scale = 1;
  frames(6);
  EXPECT_EQ(timer->marks.back(), "end@127");
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameOrder) {
  Timer* seen = timer;
  RecordingRenderer renderer(seen);
  engine.set_renderer(&renderer);
  timer->start_routine(timer->Frames());
  timer->start_routine(timer->EndOfFrame());
  frames(2);
  // The renderer is a local of this test while the engine belongs to the fixture, so it is
  // detached before it goes out of scope.
  engine.set_renderer(nullptr);
  // An end-of-frame wait resumes after that frame's render; asked again, in the next one.
  EXPECT_THAT(timer->marks,
              ElementsAre("f0@1", "f1@2", "render@2", "eof@2", "f2@3", "render@3", "eof2@3"));
}

TEST_F(RoutineTest, EndOfFrameAskedDuringUpdateResumesInThatFrame) {
  timer->eof_from_update = true;
  frames(1);
  EXPECT_THAT(timer->marks, ElementsAre("eof@2"));
  frames(1);
  EXPECT_THAT(timer->marks, ElementsAre("eof@2", "eof2@3"));
}

// The first tick comes from the start itself and three frames add three, giving 4. Disabling the
// script lets three more through, giving 7, and deactivating the object stops the count there.
TEST_F(RoutineTest, DisablingTheScriptKeepsRoutinesDeactivatingEndsThem) {
  timer->start_routine(timer->Forever());
  frames(3);
  EXPECT_EQ(timer->ticks, 4);
  timer->set_enabled(false);
  frames(3);
  EXPECT_EQ(timer->ticks, 7);
  go->set_active(false);
  frames(3);
  EXPECT_EQ(timer->ticks, 7);
  EXPECT_EQ(w().routines().routine_count(), 0u);
  go->set_active(true);  // ended routines stay ended
  frames(3);
  EXPECT_EQ(timer->ticks, 7);
}

TEST_F(RoutineTest, DeactivatingAParentEndsTheChildsRoutines) {
  GameObject* child = w().create("Child", go->transform());
  auto* t = child->add_component<Timer>();
  t->start_routine(t->Forever());
  go->set_active(false);
  frames(2);
  EXPECT_EQ(t->ticks, 1);
}

// Frames marks "f0" before its first wait, so empty marks show that no part of the body ran, not
// merely that it was never resumed.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  go->set_active(false);
  timer->start_routine(timer->Frames());
  EXPECT_TRUE(timer->marks.empty());
  EXPECT_TRUE(log.has_error_containing("ROUTINE: cannot start a routine of Timer"));
}

TEST_F(RoutineTest, ARoutineMayDestroyOrDeactivateItsOwnObject) {
  Ref<GameObject> ref = go;
  timer->start_routine(timer->DestroySelfThenContinue());
  frames(3);
  // The timer went with its object, so from here on its pointer must not be used; the second half
  // works on a new object.
  EXPECT_FALSE(ref);
  EXPECT_EQ(w().routines().routine_count(), 0u);

  GameObject* other = w().create("Other");
  auto* t = other->add_component<Timer>();
  t->start_routine(t->DeactivateSelf());
  frames(3);
  EXPECT_TRUE(t->marks.empty());
  EXPECT_FALSE(other->active_self());
  EXPECT_EQ(w().routines().routine_count(), 0u);
}

// A 5 s wait would fall due after 300 frames, so 400 frames run well past the moment when a
// leftover routine would resume.
TEST_F(RoutineTest, DestroyingTheObjectEndsRoutinesSafely) {
  timer->start_routine(timer->Forever());
  timer->start_routine(timer->Wait(5));
  w().destroy(go);
  frames(400);
  EXPECT_EQ(w().routines().routine_count(), 0u);
}

TEST_F(RoutineTest, RoutinesStartRoutinesAndExceptionsStayInside) {
  timer->start_routine(timer->Spawner());
  timer->start_routine(timer->Throws());
  frames(3);
  // The inner routine runs to its first wait inside start_routine, which puts "f0@2" ahead of
  // "spawned@2". It is not resumed again in the frame that started it, so "f1" comes in frame 3.
  EXPECT_THAT(timer->marks, ElementsAre("f0@2", "spawned@2", "f1@3", "f2@4"));
  EXPECT_TRUE(log.has_error_containing("kite string snapped"));
}

TEST_F(RoutineTest, StopAllRoutinesEndsOnlyThisScripts) {
  auto* other = go->add_component<Timer>();
  timer->start_routine(timer->Forever());
  other->start_routine(other->Forever());
  timer->stop_all_routines();
  frames(2);
  EXPECT_EQ(timer->ticks, 1);
  // One tick at the start and one for each of the two frames; sharing a game object with the
  // stopped script makes no difference.
  EXPECT_EQ(other->ticks, 3);
}

TEST_F(RoutineTest, InvokeRunsARegisteredOperationAfterScaledDelay) {
  timer->invoke("Ping", 0.5f);
  frames(29);
  EXPECT_TRUE(timer->marks.empty());
  frames(1);
  EXPECT_THAT(timer->marks, ElementsAre("ping@31"));

  engine.time().time_scale = 0;
  timer->invoke("Ping", 0);
  // With time standing still this one can't fall due, so it is still pending when cancel_invoke is
  // called below. The 30 frames after that would be ample for its 0.1 s.
  timer->invoke("Ping", 0.1f);
  frames(30);
  EXPECT_THAT(timer->marks, ElementsAre("ping@31", "ping@32"));  // zero delay: next frame
  engine.time().time_scale = 1;

  timer->invoke("Nope", 0.1f);
  EXPECT_TRUE(log.has_error_containing("unknown operation 'Nope' on Timer"));
  timer->cancel_invoke();
  frames(30);
  EXPECT_THAT(timer->marks, ElementsAre("ping@31", "ping@32"));
  EXPECT_EQ(w().routines().invoke_count(), 0u);
}

// The name is known, so the mistake shows when the operation is run without its argument: it is
// logged and the body is not entered.
TEST_F(RoutineTest, InvokeOfAnOperationNeedingAnArgumentFailsLoudly) {
  timer->invoke("Value", 0);
  frames(1);
  EXPECT_TRUE(timer->marks.empty());
  EXPECT_TRUE(log.has_error_containing("invoked operation 'Value' on Timer failed"));
}

TEST_F(RoutineTest, InvokeDoesNotOutliveItsScript) {
  timer->invoke("Ping", 0.2f);
  // Removes just the component; the game object stays, so the pending call has to go with the
  // script and not with its owner.
  w().destroy(timer);
  frames(30);
  EXPECT_EQ(w().routines().invoke_count(), 0u);
}

// The whole text must parse and fit: "4x" has a tail and 9999999999 is beyond a 32-bit int. The
// marks at the end show that rejected calls never reached the method.
TEST_F(RoutineTest, CallParsesArgumentsAndRejectsBadOnes) {
  struct Case {
    const char* op;
    const char* arg;
    bool ok;
  };
  const Case cases[] = {
      {"Ping", "", true},     {"Value", "42", true},  {"Value", "-3", true},
      {"Value", "", false},   {"Value", "4x", false}, {"Value", "9999999999", false},
      {"Missing", "", false}, {"ping", "", false},  // names are case-sensitive
  };
  for (const auto& c : cases) EXPECT_EQ(timer->call(c.op, c.arg), c.ok) << c.op << "(" << c.arg;
  EXPECT_THAT(timer->marks, ElementsAre("ping@1", "value42@1", "value-3@1"));
}

TEST(ParseFloat, AcceptsNumbersOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"1.5", true},   {"-2", true},   {"+3", true},   {"1e3", true}, {"", false},  {"abc", false},
      {"1.5x", false}, {"nan", false}, {"inf", false}, {"+", false},  {" 1", false}};
  for (auto [text, ok] : cases) {
    // A marker value: a failed parse must leave the output as it was, so callers can keep a
    // default in it.
    float v = -7;
    EXPECT_EQ(OpTable::parse_float(text, v), ok) << text;
    if (!ok) {
      EXPECT_EQ(v, -7) << text;
    }
  }
  float v = 0;
  ASSERT_TRUE(OpTable::parse_float("+0.25", v));
  EXPECT_EQ(v, 0.25f);
}

}  // namespace
}  // namespace manja::engine::testing
