#include "fight/kite_framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/ui/slider.h"
#include "fight_scene.h"

namespace manja::fight::testing {
namespace {

class KiteFramingTest : public FightScene, public ::testing::WithParamInterface<float> {
 protected:
  void check_frame(WorstFraming& worst) {
    auto* cam = engine::Camera::main();
    auto* framing = cam->game_object()->get_component<KiteFraming>();
    ASSERT_TRUE(worst.see(*cam, *framing).in_front);
  }
  void steer(float h, float v, double seconds, WorstFraming& worst) {
    auto& input = host_.engine().input();
    input.set_axis("Horizontal", h);
    input.set_axis("Vertical", v);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      frames(1);
      check_frame(worst);
      if (HasFatalFailure()) return;
    }
  }
};

// Steering held to every extreme at short, middle and full length: the kite's centre stays
// in the middle 80 % of the view and it is never drawn under 24 dp, in landscape and in
// portrait windows.
TEST_P(KiteFramingTest, KeepsTheKiteFramedThroughSteeringHeldToEachExtreme) {
  enter_level(1);
  engine::Camera::main()->aspect = GetParam();
  auto* slider = get<engine::Slider>("KiteFly_Slider");
  ASSERT_NE(slider, nullptr);
  WorstFraming worst;
  const float directions[][2] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                 {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  for (float length : {240.0f, 1000.0f, 2000.0f}) {
    slider->set_value(length);
    steer(0, 0, 20, worst);  // letting out to full length takes some 18 s
    for (const auto& d : directions) {
      steer(d[0], d[1], 6, worst);
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GE(worst.edge, 0.1f);
  EXPECT_GE(worst.dp, 24.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, KiteFramingTest,
                         ::testing::Values(16.0f / 9, 9.0f / 16, 9.0f / 19.5f));

TEST(KiteFramingFov, PortraitOpensUpAndSizeNarrowsTheView) {
  EXPECT_EQ(KiteFraming::base_fov(16.0f / 9), KiteFraming::kLandscapeFov);
  EXPECT_GT(KiteFraming::base_fov(9.0f / 16), KiteFraming::kLandscapeFov);
  // 2.6 units at 100 units drawn 26 dp high in landscape: 2.6 / (2 * 100 * tan) = 26 / 360.
  const float fov = KiteFraming::fov_for_size(2.6f, 100, 26, 16.0f / 9);
  EXPECT_NEAR(std::tan(glm::radians(fov) / 2), 2.6f * 360 / (2 * 100 * 26), 1e-4);
}

}  // namespace
}  // namespace manja::fight::testing
