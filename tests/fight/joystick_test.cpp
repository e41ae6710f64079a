/*
 * Drags the on-screen stick and checks what it drives: the Horizontal and Vertical axes of the
 * shared input, and an indicator that turns to the direction those axes hold. Tests deflect the
 * stick or set an axis, step one frame, then read both.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/world.h"
#include "fight_fixture.h"

namespace manja::fight::testing {
namespace {

class JoystickTest : public FightTest {
 protected:
  JoystickTest() {
    auto* obj = w().create("Joystick");
    stick = obj->add_component<engine::Joystick>();
    indicator = w().create("Joystic_Rotation", obj->transform())->transform();
    stick->direction_indicator = indicator;
    frames(1);
  }
  // Runs before FightTest tears down the engine, so the stick still exists when it lets go of the
  // axes.
  ~JoystickTest() override { stick->release(); }
  float h() { return engine::input().get_axis("Horizontal"); }
  float v() { return engine::input().get_axis("Vertical"); }

  engine::Joystick* stick = nullptr;
  engine::Transform* indicator = nullptr;
};

TEST_F(JoystickTest, AxesAreNonZeroExactlyAlongTheDeflectionAndTheIndicatorFollows) {
  struct Case {
    engine::Vec2 drag;
    bool horizontal, vertical;
    // Degrees counter-clockwise from up, so right is 270; {0.6, -0.8} lies 36.87 past straight
    // down, which gives 180 + 36.87.
    float angle;
  } cases[] = {{{1, 0}, true, false, 270},
               {{0, 1}, false, true, 0},
               {{-3, 0}, true, false, 90},
               {{0.6f, -0.8f}, true, true, 216.8699f}};
  for (auto c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drag.x << "," << c.drag.y);
    stick->deflect(c.drag);
    frames(1);
    EXPECT_EQ(h() != 0, c.horizontal);
    EXPECT_EQ(v() != 0, c.vertical);
    EXPECT_LE(std::abs(h()), 1.0f);
    EXPECT_NEAR(indicator->local_euler_angles().z, c.angle, 1e-3f);
  }
  stick->release();
  frames(1);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(v(), 0);
  EXPECT_NEAR(indicator->local_euler_angles().z, 216.8699f, 1e-3f);  // keeps its last direction
}

TEST_F(JoystickTest, PressOutsideTheCircleIsNotTakenAndAxesSetElsewhereTurnTheIndicator) {
  EXPECT_FALSE(stick->pointer_down({stick->radius * 2, 0}));
  EXPECT_EQ(h(), 0);
  // Without a drag the indicator still follows the axes: -1 is left, at 90.
  engine::input().set_axis("Horizontal", -1);
  frames(1);
  EXPECT_NEAR(indicator->local_euler_angles().z, 90, 1e-3f);
  EXPECT_FALSE(stick->held());
}

}  // namespace
}  // namespace manja::fight::testing
