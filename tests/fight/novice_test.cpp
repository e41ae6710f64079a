// The novice bot plays from the screen alone; through its levels the camera keeps the kite
// framed in every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/autoplay.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "fight/kite_fly.h"
#include "fight/kite_framing.h"
#include "fight_scene.h"
#include "platform/pref_backend.h"

namespace manja::fight::testing {
namespace {

class NoviceTest : public ::testing::TestWithParam<float> {};

TEST_P(NoviceTest, PlaysLevelsEndToEndWithTheKiteFramed) {
  engine::set_log_echo(false);
  app::GameHost host(std::make_unique<platform::MemoryPrefBackend>(), 3);
  app::AutoplayBot bot(host, 1, 3, app::AutoplayStyle::Novice);
  WorstFraming worst;
  bot.set_frame_observer([&] {
    auto* cam = engine::Camera::main();
    auto* framing = host.engine().world().find_object_of_type<KiteFraming>();
    if (!framing || !framing->Kite || Kite_Fly::Cut_PlayerKite == 1) return;
    // The window's shape, as the renderer would set it; checked from the next frame on.
    if (cam->aspect != GetParam()) {
      cam->aspect = GetParam();
      return;
    }
    worst.see(*cam, *framing);
  });
  for (int level = 1; level <= 2; ++level) {
    const auto r = bot.play_level(300);
    ASSERT_TRUE(r) << "level " << level << " gave no result";
    EXPECT_EQ(r->level, level);
    ASSERT_TRUE(r->first_engagement) << "no engagement in level " << level;
    if (level == 1) {
      EXPECT_TRUE(r->won) << "the first level is always won";
    }
  }
  EXPECT_GE(worst.edge, 0.1f);
  EXPECT_GE(worst.dp, 24.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, NoviceTest,
                         ::testing::Values(16.0f / 9, 9.0f / 16, 9.0f / 19.5f));

TEST(LevelTotals, MedianCountsLevelsWithoutAnEngagementAsNever) {
  app::LevelTotals t;
  auto level = [](bool won, std::optional<double> first) {
    app::LevelReport r;
    r.won = won;
    r.first_engagement = first;
    return r;
  };
  t.add(level(true, 4));
  t.add(level(false, std::nullopt));
  t.add(level(true, 10));
  EXPECT_EQ(t.median_first_engagement(), 10);
  EXPECT_NEAR(t.won_share(), 2.0 / 3, 1e-9);
  t.add(level(false, std::nullopt));
  EXPECT_EQ(t.median_first_engagement(), std::nullopt);  // half never had one
}

}  // namespace
}  // namespace manja::fight::testing
