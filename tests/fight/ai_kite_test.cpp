/*
 * Checks an opponent kite's limits on string length, its random cycle of holding, loosening and
 * pulling, what happens once it is cut, and the spawner that supplies new opponents. The first
 * fixture builds one opponent set by hand and runs a frame so its scripts are going; tests then
 * set the kite's flags and measure the movement. String length is world distance times
 * Kite_Fly::kLengthPerUnit, and place and length convert each way. Random waits are checked
 * against their bounds, not exact times. Kite_Fly::Kite_Patch and PlayArea::IS_Comp_Fail are
 * static and set directly.
 */
#include "fight/ai_kite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fight/ai_spawing.h"
#include "fight_fixture.h"

namespace manja::fight::testing {
namespace {

using engine::Vec3;

// An opponent set: the hand at the origin, the kite on +z facing it.
class AiKiteTest : public FightTest {
 protected:
  AiKiteTest() {
    auto* set = w().create("Opponent");
    hand = w().create("StartPOS", set->transform());
    hand->add_component<engine::BoxCollider>();
    auto* kite_obj = w().create("AI_Kite", set->transform());
    kite_obj->transform()->set_position({0, 0, 20});
    ai = kite_obj->add_component<AI_Kite>();
    // The references are filled in before the first frame, so the script has them when it begins
    // to update.
    ai->StartPOS = hand->transform();
    ai->AI_LINE = w().create("AI_LINE", set->transform())->add_component<engine::LineRenderer>();
    frames(1);
  }
  // Expects a length above zero: at zero the kite would sit on the hand and have no direction to
  // face.
  void place(float length) {
    const Vec3 at{0, 0, length / Kite_Fly::kLengthPerUnit};
    ai->transform()->set_position(at);
    ai->transform()->set_rotation(engine::look_rotation(-at));
  }
  // Measures from the world origin, which works because the hand is left there.
  float length() const {
    return engine::distance(Vec3{0, 0, 0}, ai->transform()->position()) * Kite_Fly::kLengthPerUnit;
  }

  engine::GameObject* hand = nullptr;
  AI_Kite* ai = nullptr;
};

// The change in string length over one frame at 5 world units per second, 60 frames per second.
constexpr float kStep = 5.0f / 60 * Kite_Fly::kLengthPerUnit;

struct AiMoveCase {
  const char* name;
  float length;
  bool pull, let_out;
  float patch;
  // Signed number of kStep moves in one frame: 1 is away from the hand, -1 towards it and 0 no
  // change. At length 110 the pull and the outward push cancel to 0, while their climbs add up:
  // 1/60 + 0.3/60 = 1.3/60.
  float steps_out;
  float climb;  // per frame
};

TEST_F(AiKiteTest, OwnLimitsAndFreezeDuringEngagements) {
  const AiMoveCase cases[] = {
      {"pull above 100", 300, true, false, 0, -1, 1.0f / 60},
      {"let out at 2000", 2000, false, true, 0, 1, 0.3f / 60},
      {"let out above 2000 is inert", 2010, false, true, 0, 0, 0},
      {"below 250 is pushed out while holding", 240, false, false, 0, 1, 0.3f / 60},
      {"pull between 100 and 250 meets the push", 110, true, false, 0, 0, 1.3f / 60},
      {"pull at 90 only pushes out", 90, true, false, 0, 1, 0.3f / 60},
      {"frozen while pulling in an engagement", 300, true, false, 1, 0, 0},
      {"frozen below 250 in an engagement", 240, false, false, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Also puts the height back to 0, so the climb of one case doesn't carry into the next.
    place(c.length);
    Kite_Fly::Kite_Patch = c.patch;
    ai->Kite_Forward = c.pull;
    ai->Kite_Backward = c.let_out;
    const float before = length();
    const float y = ai->transform()->position().y;
    frames(1);
    // The climb is at right angles to the string, so in one frame it adds almost nothing to the
    // length.
    EXPECT_NEAR(length() - before, c.steps_out * kStep, 0.01f);
    EXPECT_NEAR(ai->transform()->position().y - y, c.climb, 1e-4f);
  }
}

TEST_F(AiKiteTest, FlightCycleLoosensHoldsAndPullsOnRandomWholeSecondWaits) {
  struct Phase {
    bool pull, let_out;
    float roll;
    // Whole seconds with hi left out: [2, 4) means 2 or 3, which is why the upper check uses hi -
    // 1.
    int lo, hi;  // seconds, [lo, hi)
  };
  // The hold of the last step runs straight into the next cycle's opening wait.
  const Phase expected[] = {
      {false, false, 0, 2, 4}, {false, true, 0, 5, 8},   {false, false, 0, 5, 9},
      {false, true, 0, 3, 5},  {true, false, 180, 5, 9}, {false, false, 0, 5, 9},
      {true, false, 0, 2, 5},  {false, false, 0, 2, 4},
  };
  place(1000);  // far from every limit
  std::vector<double> starts{now()};
  std::vector<float> rolls{0};
  bool pull = ai->Kite_Forward, let_out = ai->Kite_Backward;
  // Needs one start more than there are phases, to close the last one. The longest run is 45
  // seconds, so the limit of 60 only stops a stuck cycle.
  while (starts.size() <= std::size(expected) && now() - starts[0] < 60) {
    frames(1);
    // A new phase is recognised by a changed flag, so neighbouring phases must differ in at least
    // one; two alike would be measured as one.
    if (ai->Kite_Forward != pull || ai->Kite_Backward != let_out) {
      pull = ai->Kite_Forward;
      let_out = ai->Kite_Backward;
      starts.push_back(now());
      rolls.push_back(ai->transform()->euler_angles().z);
    }
  }
  ASSERT_EQ(starts.size(), std::size(expected) + 1);
  // Changes are seen only at frame ends, and the first phase began during the fixture's frame, so
  // a duration may be off by one frame plus rounding.
  constexpr double kFrame = 1.0 / 60 + 1e-6;
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const double lasted = starts[i + 1] - starts[i];
    EXPECT_GE(lasted, expected[i].lo - kFrame);
    EXPECT_LE(lasted, expected[i].hi - 1 + kFrame);
    EXPECT_NEAR(rolls[i], expected[i].roll, 0.5f);
  }
  // The first seven phases: the shortest waits add up to 27 seconds and the longest to 42.
  const double cycle = starts[7] - starts[0];
  EXPECT_GE(cycle, 27 - kFrame);
  EXPECT_LE(cycle, 42 + kFrame);
}

TEST_F(AiKiteTest, CutKiteCollapsesItsStringAndTheSetGoesThreeSecondsLater) {
  place(400);
  ai->Cut_AIKite = 1;
  engine::ensure_rigidbody(*ai->game_object());
  frames(1);
  EXPECT_EQ(hand->get_component<engine::BoxCollider>()->size, Vec3(0, 0, 0));
  EXPECT_FALSE(ai->AI_LINE->enabled());
  // Together with the frame above this stops at about 2.92 seconds, and the next wait goes to
  // about 3.12, so removal is pinned to the gap between them.
  wait(2.9);
  EXPECT_EQ(w().find_all("Opponent").size(), 1u);
  wait(0.2);
  EXPECT_TRUE(w().find_all("Opponent").empty());
}

class SpawnerTest : public FightTest {
 protected:
  SpawnerTest() {
    auto* templ = w().create("Opponent_Template");
    w().create("Part", templ->transform());
    // Switched off so the template doesn't act as an opponent itself. Its name also differs from
    // "Opponent", which keeps it out of the count.
    templ->set_active(false);
    auto* spawner = w().create("AI_Spawner_1");
    spawner->transform()->set_position({5, 0, 7});
    spawner->add_component<AI_Spawing>()->Opponent_Template = templ;
  }
  size_t opponents() { return w().find_all("Opponent").size(); }
};

TEST_F(SpawnerTest, FirstOpponentComesWithinASecondAndIsReplacedUntilTheLevelEnds) {
  const double t0 = now();
  while (opponents() == 0 && now() - t0 < 2) frames(1);
  EXPECT_GE(now() - t0, 0.1 - 1e-6);
  EXPECT_LE(now() - t0, 1.0 + 2.0 / 60);
  auto* copy = w().find("Opponent");
  ASSERT_NE(copy, nullptr);
  // The copy stands where the spawner is, not where the template is, and brings its child along.
  EXPECT_EQ(copy->transform()->position(), Vec3(5, 0, 7));
  EXPECT_EQ(copy->transform()->child_count(), 1u);

  w().destroy(copy);
  const double gone = now();
  while (opponents() == 0 && now() - gone < 20) frames(1);
  // The wait is measured from the removal, slightly after the spawn that set the timer, so the
  // lower bound leaves some room below 10.
  EXPECT_GE(now() - gone, 9.0);  // the next check is 10-14 s after the first spawn
  EXPECT_LE(now() - gone, 14.1);

  // Set before the opponent is removed, so no check can find the place empty while the level still
  // runs. The 30 seconds cover two full checks of at most 14 seconds.
  PlayArea::IS_Comp_Fail = true;
  w().destroy(w().find("Opponent"));
  wait(30);
  EXPECT_EQ(opponents(), 0u);
}

}  // namespace
}  // namespace manja::fight::testing
