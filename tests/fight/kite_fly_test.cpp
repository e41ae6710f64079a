#include "fight/kite_fly.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/line_renderer.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "fight/look_kite.h"
#include "fight_fixture.h"

namespace manja::fight::testing {
namespace {

using engine::Vec3;

// Hand at the origin, camera far down -z: the kite at (0, 0, L) faces the camera, so its
// forward runs along the string towards the hand and its up is world up.
class KiteFlyTest : public FightTest {
 protected:
  KiteFlyTest() {
    auto* cam = w().create("Cam");
    cam->transform()->set_position({0, 0, -50});
    hand = w().create("StartPOS");
    box = hand->add_component<engine::BoxCollider>();
    auto* kite_obj = w().create("Player_Kite");
    // Gravity is off so that only the script moves the kite; the cut test relies on this when it
    // checks that gravity was switched on.
    engine::ensure_rigidbody(*kite_obj)->use_gravity = false;
    hand->add_component<Look_Kite>()->Look_Obj = kite_obj->transform();
    line = w().create("Kite_LINE")->add_component<engine::LineRenderer>();
    indicator = w().create("Joystic_Rotation")->transform();
    slider = w().create("KiteFly_Slider")->add_component<engine::Slider>();
    slider->set_range(0, 3000);
    kite = kite_obj->add_component<Kite_Fly>();
    kite->Cam = cam->transform();
    kite->StartPOS = hand->transform();
    kite->Joystic_Rotation = indicator;
    kite->Distance_TXT = w().create("Distance_TXT")->add_component<engine::Text>();
    kite->KiteFly_Slider = slider;
    kite->Kite_LINE = line;
    frames(1);
  }
  ~KiteFlyTest() override {
    engine::input().set_axis("Horizontal", 0);
    engine::input().set_axis("Vertical", 0);
  }

  // Puts the kite at string length `length`, facing the camera, the slider matching it.
  void place(float length) {
    // Length is counted at 20 to the world unit, so length 400 puts the kite 20 units from the
    // hand.
    const Vec3 at{0, 0, length / Kite_Fly::kLengthPerUnit};
    kite->transform()->set_position(at);
    kite->transform()->set_rotation(engine::look_rotation(Vec3{0, 0, -50} - at));
    slider->set_value(length);
  }
  float length() const {
    return engine::distance(hand->transform()->position(), kite->transform()->position()) *
           Kite_Fly::kLengthPerUnit;
  }
  Vec3 pos() const { return kite->transform()->position(); }

  engine::GameObject* hand = nullptr;
  engine::BoxCollider* box = nullptr;
  engine::LineRenderer* line = nullptr;
  engine::Transform* indicator = nullptr;
  engine::Slider* slider = nullptr;
  Kite_Fly* kite = nullptr;
};

// One step along the string in length units, and the climbs of one frame.
constexpr float kStep = 5.0f / 60 * Kite_Fly::kLengthPerUnit;
// World units, unlike kStep, which is in length units: 5 units a second is about 1.67 of length a
// frame. Pulling climbs 1 unit a second, letting out 0.3.
constexpr float kPullClimb = 1.0f / 60, kLetOutClimb = 0.3f / 60;

struct MoveCase {
  const char* name;
  float length;
  bool pull, let_out;
  float patch;
  float steps_out;  // along the string, in steps; negative = towards the hand
  float climb;
};

// Below 220 the kite is pushed out whether or not a flag is set. Letting out there adds its own
// step, so 210 ends near 213.3 after two steps and climbs twice.
TEST_F(KiteFlyTest, PullLetOutAndMinimumLengthFollowTheThresholds) {
  const MoveCase cases[] = {
      {"pull above 220", 230, true, false, 0, -1, kPullClimb},
      {"pull at 220 is inert", 220, true, false, 0, 0, 0},
      {"pull below 220 is pushed out instead", 210, true, false, 0, 1, kLetOutClimb},
      {"let out at 2000", 2000, false, true, 0, 1, kLetOutClimb},
      {"let out above 2000 is inert", 2010, false, true, 0, 0, 0},
      {"let out below 220 moves twice", 210, false, true, 0, 2, 2 * kLetOutClimb},
      {"idle in the dead band stays", 500, false, false, 0, 0, 0},
      {"pull during an engagement gains no height", 230, true, false, 1, -1, 0},
      {"push out during an engagement gains no height", 210, false, false, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.length);
    Kite_Fly::Kite_Patch = c.patch;
    // place() matched the slider to the length, which would clear both flags, yet the move still
    // happens: the frame acts on the flags as it finds them, before the slider rewrites them.
    kite->Kite_Forward = c.pull;
    kite->Kite_Backward = c.let_out;
    const float before = length();
    const float y = pos().y;
    frames(1);
    EXPECT_NEAR(length() - before, c.steps_out * kStep, 0.01f);
    EXPECT_NEAR(pos().y - y, c.climb, 1e-4f);
  }
}

struct SliderCase {
  float length, slider;
  bool pull, let_out;
};

// The slider must differ from the length by more than 1 to count: at 500, 501 sets nothing and
// 501.5 lets out. The ends are closed too: 1998 no longer lets out where 1997 does, and 225 no
// longer pulls where 226 does.
TEST_F(KiteFlyTest, SliderSetsTheFlagsOutsideTheDeadBand) {
  const SliderCase cases[] = {
      {500, 501, false, false},   {500, 501.5f, false, true}, {500, 499, false, false},
      {500, 498.5f, true, false}, {1998, 2500, false, false}, {1997, 2500, false, true},
      {225, 0, false, false},     {226, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "length " << c.length << " slider " << c.slider);
    place(c.length);
    // Has to follow place(), which sets the slider to the length and would wipe out the case's
    // value.
    slider->set_value(c.slider);
    kite->Kite_Forward = !c.pull;  // the frame must overwrite both
    kite->Kite_Backward = !c.let_out;
    frames(1);
    EXPECT_EQ(kite->Kite_Forward, c.pull);
    EXPECT_EQ(kite->Kite_Backward, c.let_out);
  }
}

TEST_F(KiteFlyTest, StringVolumeRunsFromTheHandToTheKite) {
  // 400 is 20 units, so the box is 20 long and centred at 10, and the label shows 400 * 1.5 = 600.
  place(400);
  frames(1);
  EXPECT_NEAR(box->size.z, 20, 1e-3f);
  EXPECT_NEAR(box->center.z, 10, 1e-3f);
  EXPECT_FLOAT_EQ(box->size.x, 0.1f);
  EXPECT_EQ(kite->Distance_TXT->text(), "600<size=20>mtr</size>");
}

TEST(DistanceLabel, ShowsMetresAtOneAndAHalfTimesTheLength) {
  EXPECT_EQ(distance_label(11), "330<size=20>mtr</size>");  // length 220
  EXPECT_EQ(distance_label(0), "0<size=20>mtr</size>");
  EXPECT_EQ(distance_label(0.05f), "2<size=20>mtr</size>");  // 1.5 rounds up
}

struct SteerCase {
  const char* name;
  float horizontal, vertical, indicator_z, patch;
  Vec3 move;  // per second
};

// The axes only tell whether the stick is deflected; direction and speed come from elsewhere. With
// the indicator at 90, a vertical axis of just -0.2 still moves the kite left at the full 5 units
// a second.
TEST_F(KiteFlyTest, JoystickClimbsWhereTheIndicatorPointsOutsideEngagements) {
  const SteerCase cases[] = {
      {"right", 1, 0, 270, 0, {5, 0, 0}},
      {"up", 0, 1, 0, 0, {0, 5, 0}},
      {"left, read from the vertical axis alone", 0, -0.2f, 90, 0, {-5, 0, 0}},
      {"no deflection", 0, 0, 270, 0, {0, 0, 0}},
      {"ignored during an engagement", 1, 0, 270, 1, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    place(500);
    Kite_Fly::Kite_Patch = c.patch;
    engine::input().set_axis("Horizontal", c.horizontal);
    engine::input().set_axis("Vertical", c.vertical);
    indicator->set_euler_angles({0, 0, c.indicator_z});
    const Vec3 before = pos();
    frames(1);
    const Vec3 moved = (pos() - before) * 60.0f;
    EXPECT_NEAR(moved.x, c.move.x, 0.05f);
    EXPECT_NEAR(moved.y, c.move.y, 0.05f);
  }
}

TEST_F(KiteFlyTest, CutKiteFallsAwayAndReportsTheLossUntilTheLevelFinishes) {
  place(500);
  Kite_Fly::Cut_PlayerKite = 1;
  const float z = pos().z;
  frames(2);
  EXPECT_GT(pos().z, z);  // away from the camera
  EXPECT_EQ(box->size, Vec3(0, 0, 0));
  EXPECT_FALSE(line->enabled());
  EXPECT_TRUE(kite->game_object()->get_component<engine::Rigidbody>()->use_gravity);
  EXPECT_EQ(kite->game_object()->get_components<engine::Rigidbody>().size(), 1u);
  EXPECT_EQ(PlayArea::IS_Gameover, 1);

  PlayArea::IS_Comp_Fail = true;
  // Cleared so that a loss reported again during the next five frames would show. Only z is
  // compared after that, because gravity is on by now and acts on the height.
  PlayArea::IS_Gameover = 0;
  const float held_z = pos().z;
  frames(5);
  EXPECT_FLOAT_EQ(pos().z, held_z);
  EXPECT_EQ(PlayArea::IS_Gameover, 0);
}

}  // namespace
}  // namespace manja::fight::testing

namespace manja::fight::testing {
namespace {

// Steering held into each edge of where a kite can fly: down into the roofs, up past the
// steepest climb, round behind the flyer. The kite stops on the edge with its string's length
// kept, and steering along the edge still moves it.
struct WindowCase {
  const char* name;
  float indicator_z;  // the joystick's direction: 0 up, 180 down, 270 right
  float start_length;
};

TEST_F(KiteFlyTest, SteeringStopsAtTheEdgesOfTheSkyItMayFlyIn) {
  kite->Min_Height = 4;
  kite->Min_Elevation = 12;
  kite->Max_Elevation = 55;
  kite->Max_Bearing = 70;
  const WindowCase cases[] = {
      {"down into the roofs", 180, 400},
      {"up past the steepest climb", 0, 400},
      {"up at the longest string", 0, 2000},
      {"right round behind the flyer", 270, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    place(c.start_length);
    kite->transform()->set_position(kite->transform()->position() + Vec3{0, 6, 0});
    slider->set_value(length());
    indicator->set_local_euler_angles({0, 0, c.indicator_z});
    engine::input().set_axis("Horizontal", 1);
    for (int i = 0; i < 60 * 30; ++i) {
      frames(1);
      const Vec3 out = pos();  // the hand is at the origin
      const float flat = std::hypot(out.x, out.z);
      ASSERT_GE(out.y, 4 - 1e-3f);
      ASSERT_LE(glm::degrees(std::atan2(out.y, flat)), 55.01f);
      ASSERT_GE(glm::degrees(std::atan2(out.y, flat)), 11.99f);
      ASSERT_LE(std::fabs(glm::degrees(std::atan2(out.x, out.z))), 70.01f);
    }
    // Along the edge it still goes somewhere: a quarter turn of the stick moves it.
    const Vec3 before = pos();
    indicator->set_local_euler_angles({0, 0, c.indicator_z + 90});
    frames(60);
    EXPECT_GT(engine::distance(pos(), before), 1.0f);
    engine::input().set_axis("Horizontal", 0);
  }
}

}  // namespace
}  // namespace manja::fight::testing
