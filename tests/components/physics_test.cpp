/*
 * Checks trigger detection between oriented boxes and the simple motion of rigid bodies. A test
 * places boxes, advances the simulation with physics::step, and reads from the TriggerLog on each
 * box which names it has met and how often. An entry is reported when a pair starts to overlap, so
 * the simulation remembers touching pairs from one step to the next. That memory is cleared around
 * every test, and a change to a box shows in the log only after another step.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "backends/headless/headless_platform.h"
#include "engine/engine.h"
#include "engine/script.h"

namespace manja::engine {
namespace {

constexpr float kDt = 1.0f / 60;

// Counts trigger entries by the other collider's object name.
class TriggerLog : public Script {
  MANJA_SCRIPT(TriggerLog)
 public:
  std::map<std::string, int> entered;
  bool destroy_other = false;
  // The name is read and counted before the other object is destroyed, since afterwards it could
  // no longer be asked for it.
  void OnTriggerEnter(BoxCollider& other) override {
    ++entered[other.game_object()->name()];
    if (destroy_other) world().destroy_immediate(other.game_object());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // reset takes no world: the touching pairs are kept outside it and would outlive this test's
  // engine without a reset at both ends.
  void SetUp() override { physics::reset(); }
  void TearDown() override { physics::reset(); }

  struct Body {
    GameObject* obj;
    BoxCollider* box;
    TriggerLog* log;
  };
  // Every box gets a log, trigger or not, so a test can check both sides of a pair.
  Body add(std::string name, Vec3 pos, Vec3 size = {1, 1, 1}, bool trigger = true) {
    GameObject* o = engine_.world().create(std::move(name));
    o->transform()->set_position(pos);
    auto* box = o->add_component<BoxCollider>();
    box->size = size;
    box->is_trigger = trigger;
    return {o, box, o->add_component<TriggerLog>()};
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) physics::step(engine_.world(), kDt);
  }

  headless::HeadlessPlatform platform_;
  Engine engine_{platform_, 1};
};

TEST_F(PhysicsTest, TriggerFiresOnceOnBothSidesAndAgainAfterSeparation) {
  Body kite = add("Kite", {0, 0, 0});
  Body line = add("Line", {0.5f, 0, 0}, {1, 1, 1}, false);

  // The boxes are 1 wide and 0.5 apart, so they overlap for all three steps and yet count once.
  // One trigger in the pair is enough for both sides to hear.
  step(3);
  EXPECT_EQ(kite.log->entered["Line"], 1);
  EXPECT_EQ(line.log->entered["Kite"], 1);

  line.obj->transform()->set_position({5, 0, 0});
  // This step has to see the boxes apart. Moving away and back between two steps would leave the
  // pair touching, and no second entry would come.
  step();
  line.obj->transform()->set_position({0.5f, 0, 0});
  step(2);
  EXPECT_EQ(kite.log->entered["Line"], 2);
  EXPECT_EQ(line.log->entered["Kite"], 2);
}

struct NoOverlapCase {
  const char* what;
  Vec3 a_size, b_pos, b_size;
  Vec3 b_euler;
  bool b_trigger;
};

std::ostream& operator<<(std::ostream& os, const NoOverlapCase& c) {
  return os << c.what;
}

class NoTriggerTest : public PhysicsTest, public ::testing::WithParamInterface<NoOverlapCase> {};

TEST_P(NoTriggerTest, StaysSilent) {
  const auto& c = GetParam();
  Body a = add("A", {0, 0, 0}, c.a_size, false);
  Body b = add("B", c.b_pos, c.b_size, c.b_trigger);
  // For the diagonal slab, the gap shows along its normal: the centres are 1.70 apart there, the
  // cube reaches 0.71 and the slab 0.1. A test on world axes alone would report a hit.
  b.obj->transform()->set_euler_angles(c.b_euler);
  step(2);
  EXPECT_TRUE(a.log->entered.empty()) << c.what;
  EXPECT_TRUE(b.log->entered.empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoTriggerTest,
    ::testing::Values(
        NoOverlapCase{"neither is a trigger", {1, 1, 1}, {0.2f, 0, 0}, {1, 1, 1}, {}, false},
        NoOverlapCase{"zero-size trigger inside a box", {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {}, true},
        NoOverlapCase{"flat trigger inside a box", {2, 2, 2}, {0, 0, 0}, {1, 0, 1}, {}, true},
        NoOverlapCase{"zero-size box inside a trigger", {0, 0, 0}, {0, 0, 0}, {3, 3, 3}, {}, true},
        // A thin diagonal slab beside a cube: the AABBs overlap, the boxes do not.
        NoOverlapCase{"rotated slab past a corner",
                      {1, 1, 1},
                      {1.2f, 1.2f, 0},
                      {4, 0.2f, 1},
                      {0, 0, -45},
                      true}));

TEST_F(PhysicsTest, OrientationAndScaleOfTheObjectShapeTheBox) {
  // A long bar along x reaches (0, 1.8) only once turned upright; a small cube reaches
  // (2, 0) only once its parent scales it up.
  Body target = add("Target", {0, 1.8f, 0}, {0.5f, 0.5f, 0.5f}, false);
  // Lying down, the bar reaches y = 0.1; upright it reaches 2, inside the target's span of 1.55 to
  // 2.05.
  Body bar = add("Bar", {0, 0, 0}, {4, 0.2f, 0.2f});
  step();
  EXPECT_TRUE(target.log->entered.empty());
  bar.obj->transform()->set_euler_angles({0, 0, 90});
  step();
  EXPECT_EQ(target.log->entered["Bar"], 1);

  Body far = add("Far", {2, -5, 0}, {0.5f, 0.5f, 0.5f}, false);
  GameObject* parent = engine_.world().create("Parent");
  // Half a unit wide on either side, it stops short of the target's near edge at x = 1.75; the
  // parent's scale of 4 takes it to 2.
  Body small = add("Small", {0, -5, 0}, {1, 1, 1});
  small.obj->transform()->set_parent(parent->transform());
  step();
  EXPECT_TRUE(far.log->entered.empty());
  parent->transform()->set_local_scale({4, 1, 1});
  step();
  EXPECT_EQ(far.log->entered["Small"], 1);
}

TEST_F(PhysicsTest, LeavingTheSimulationForgetsThePair) {
  Body a = add("A", {0, 0, 0});
  Body b = add("B", {0.3f, 0, 0});
  step();
  ASSERT_EQ(a.log->entered["B"], 1);

  b.box->set_enabled(false);
  // The step while the box is off is what drops the pair; switching off and on again between steps
  // would not show.
  step();
  b.box->set_enabled(true);
  step();
  EXPECT_EQ(a.log->entered["B"], 2);

  b.obj->set_active(false);
  step();
  b.obj->set_active(true);
  step();
  EXPECT_EQ(a.log->entered["B"], 3);
}

TEST_F(PhysicsTest, OnlyEnabledScriptsHear) {
  Body a = add("A", {0, 0, 0});
  Body b = add("B", {0.3f, 0, 0});
  // Silences B's script but leaves its box in the simulation, so A still gets its entry.
  b.log->set_enabled(false);
  step();
  EXPECT_EQ(a.log->entered["B"], 1);
  EXPECT_TRUE(b.log->entered.empty());
}

TEST_F(PhysicsTest, CallbackDestroyingTheOtherObjectIsSafe) {
  Body a = add("A", {0, 0, 0});
  add("B", {0.3f, 0, 0});
  add("C", {-0.3f, 0, 0});
  a.log->destroy_other = true;
  // A touches both B and C, so whichever is reported first is destroyed while the other is still
  // due. The second step checks that nothing is reported again for objects that are gone.
  step(2);
  EXPECT_EQ(a.log->entered["B"], 1);
  EXPECT_EQ(a.log->entered["C"], 1);
  EXPECT_TRUE(engine_.world().find_all("B").empty());
}

struct FallCase {
  const char* what;
  bool use_gravity, kinematic;
  Vec3 velocity;
  Vec3 expected_position;  // after one second in 60 steps
};

std::ostream& operator<<(std::ostream& os, const FallCase& c) {
  return os << c.what;
}

class RigidbodyTest : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(RigidbodyTest, MovesForOneSecond) {
  const auto& c = GetParam();
  GameObject* o = engine_.world().create("Body");
  Rigidbody* rb = ensure_rigidbody(*o);
  rb->use_gravity = c.use_gravity;
  rb->is_kinematic = c.kinematic;
  rb->velocity = c.velocity;
  // Sixty steps make one second. The falling body ends at -9.81 * 61 / 120 = -4.987 rather than
  // the exact -4.905, and the tolerance of 0.001 is tight enough to catch a change in the order of
  // integration.
  step(60);
  const Vec3 p = o->transform()->position();
  EXPECT_NEAR(p.x, c.expected_position.x, 1e-3) << c.what;
  EXPECT_NEAR(p.y, c.expected_position.y, 1e-3) << c.what;
}

// Velocity is integrated before position: y = -9.81 * dt^2 * n(n+1)/2 for n = 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigidbodyTest,
    ::testing::Values(FallCase{"falls", true, false, {0, 0, 0}, {0, -9.81f * 61 / 120, 0}},
                      FallCase{"kinematic holds", true, true, {1, 0, 0}, {0, 0, 0}},
                      FallCase{"drifts without gravity", false, false, {1, 2, 0}, {1, 2, 0}}));

TEST_F(PhysicsTest, EnsureRigidbodyKeepsOne) {
  GameObject* o = engine_.world().create("Kite");
  Rigidbody* first = ensure_rigidbody(*o);
  first->use_gravity = false;
  EXPECT_EQ(ensure_rigidbody(*o), first);
  EXPECT_EQ(o->get_components<Rigidbody>().size(), 1u);
}

}  // namespace
}  // namespace manja::engine
