// A level starts clean whatever the one before left in the scene's shared statics: a cut kite,
// an engagement under way, a finished level, a win signal.
#include <tuple>

#include "engine/ui/text.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "fight_scene.h"
#include "scenes/scene_registry.h"

namespace manja::fight::testing {
namespace {

using LevelStartTest = FightScene;

TEST_F(LevelStartTest, EverySharedStaticIsBackAtTheNextLevelsStart) {
  frames(2);
  PlayArea::Cut_Kites = 7;
  PlayArea::IS_Gameover = 1;
  PlayArea::IS_LVLComplete = 1;
  PlayArea::IS_Comp_Fail = true;
  Kite_Fly::Kite_Patch = 1;
  Kite_Fly::Cut_PlayerKite = 1;
  host_.prefs().set_int("M_LEVEL_NO", 3);
  host_.engine().scenes().load_scene(scenes::kKiteFlyScene);
  frames(1);
  EXPECT_EQ(PlayArea::Cut_Kites, 0);
  EXPECT_EQ(PlayArea::IS_Gameover, 0);
  EXPECT_EQ(PlayArea::IS_LVLComplete, 0);
  EXPECT_FALSE(PlayArea::IS_Comp_Fail);
  EXPECT_EQ(Kite_Fly::Kite_Patch, 0);
  EXPECT_EQ(Kite_Fly::Cut_PlayerKite, 0);
  // Nothing left over finishes the new level: no result panel once a result would show.
  wait(2.5);
  EXPECT_FALSE(PlayArea::IS_Comp_Fail);
  EXPECT_EQ(find("LevelUP_Can"), nullptr);
  EXPECT_EQ(find("GameOver_Can"), nullptr);
}

// Each level start moves the stored sky on by one, the last wrapping to the first; a value
// outside the table starts over too.
TEST_F(LevelStartTest, TheSkyCountMovesOnAndWrapsAtTheLast) {
  enter_level(1);
  const int skies = static_cast<int>(PlayArea::instance->All_Sky.size());
  ASSERT_GE(skies, 2);
  for (auto [stored, next] :
       {std::pair{0, 1}, {skies - 2, skies - 1}, {skies - 1, 0}, {skies, 0}}) {
    host_.prefs().set_int("SelectedSKY_ID", stored);
    enter_level(1);
    EXPECT_EQ(host_.prefs().get_int("SelectedSKY_ID"), next) << "from " << stored;
  }
}

// The stored environment picks the set shown: the day's with its sun, the night's with its moon.
TEST_F(LevelStartTest, TheStoredEnvironmentShowsItsOwnSet) {
  for (auto [env, shown, hidden, body] :
       {std::tuple{0, "Day", "Night", "Sun"}, std::tuple{1, "Night", "Day", "Moon"}}) {
    host_.prefs().set_int("SELECTED_ENVIRONMENT", env);
    enter_level(1);
    auto* set = find(shown);
    ASSERT_NE(set, nullptr) << shown;
    EXPECT_NE(set->transform()->find(body), nullptr) << shown;
    EXPECT_EQ(find(hidden), nullptr) << hidden;
  }
}

TEST_F(LevelStartTest, TheGoalNamesTheLevelsTarget) {
  enter_level(1);
  auto* goal = get<engine::Text>("Level_Goal_TXT");
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->text(), "Cut 2 kites");
}

}  // namespace
}  // namespace manja::fight::testing
