// The novice bot plays from the screen alone; through its levels the camera keeps the kite
// framed in every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/autoplay.h"
#include "app/autoplay_eyes.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/ui_frame.h"
#include "fight/ai_kite.h"
#include "fight/kite_fly.h"
#include "fight/kite_framing.h"
#include "fight_scene.h"
#include "platform/pref_backend.h"
#include "scenes/zp_kite_fly_parts.h"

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

// The novice sees a string only where it is drawn inside the window and not under a
// control: a string beside the view or under the joystick is not there for it.
class NoviceEyes : public FightScene {
 protected:
  // Holds `ai`'s string between two viewport points at `depth` in front of the camera.
  void hold_string(AI_Kite& ai, engine::Vec2 hand, engine::Vec2 kite, float depth = 30) {
    auto* cam = engine::Camera::main();
    ai.set_enabled(false);  // its own flight would move it on
    ai.StartPOS->set_position(cam->viewport_to_world_point({hand.x, hand.y, depth}));
    ai.transform()->set_position(cam->viewport_to_world_point({kite.x, kite.y, depth}));
    frames(1);  // the string is drawn between its new ends
  }
  app::Sight sight() {
    return app::look(host_.engine().world(), scenes::kite_fly::player_string_colours().front());
  }
  std::vector<AI_Kite*> opponents() {
    return host_.engine().world().find_objects_of_type<AI_Kite>();
  }
  // The joystick's rectangle in viewport units.
  engine::Rect joystick() {
    const auto& screen = host_.engine().screen();
    for (const auto& hit : engine::lay_out(host_.engine().world(), screen).hits)
      if (hit.kind == engine::HitKind::Joystick) {
        const engine::Vec2 size{static_cast<float>(screen.width),
                                static_cast<float>(screen.height)};
        return {hit.rect.min / size, hit.rect.max / size};
      }
    ADD_FAILURE() << "no joystick";
    return {};
  }
};

TEST_F(NoviceEyes, StringsOutsideTheWindowOrUnderAControlAreNotSeen) {
  enter_level(1);
  wait(2);
  ASSERT_FALSE(sight().opponents.empty());
  // Every opponent string to the right of the window, in front of the camera.
  for (auto* ai : opponents()) hold_string(*ai, {1.3f, 0.4f}, {1.8f, 0.7f});
  EXPECT_TRUE(sight().opponents.empty());
  // Every one wholly under the joystick.
  const engine::Rect stick = joystick();
  const engine::Vec2 in_a = stick.min + stick.size() * 0.3f;
  const engine::Vec2 in_b = stick.min + stick.size() * 0.7f;
  for (auto* ai : opponents()) hold_string(*ai, in_a, in_b);
  EXPECT_TRUE(sight().opponents.empty());
  // One from under the joystick up into the open sky: seen, but only outside the joystick.
  hold_string(*opponents().front(), in_a, {0.5f, 0.8f});
  const auto seen = sight();
  ASSERT_EQ(seen.opponents.size(), 1u);
  const float aspect = seen.aspect;
  for (const auto& piece : seen.opponents[0].pieces)
    for (const engine::Vec2 p : {piece.a, piece.b})
      EXPECT_FALSE(stick.contains({p.x / aspect, p.y})) << p.x / aspect << "," << p.y;
  ASSERT_TRUE(seen.opponents[0].kite);
  // Where the kite is drawn now (the camera turns towards the fight as it goes).
  const engine::Vec3 drawn =
      engine::Camera::main()->world_to_viewport_point(opponents().front()->transform()->position());
  EXPECT_NEAR(seen.opponents[0].kite->y, drawn.y, 0.01f);
}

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
