// What a level pays: a cut 50 to 59 coins plus the level (a stored level below 1 pays as the
// first), a win 3 stars on the first two levels, 1 to 3 up to level 20 and 2 to 4 from 21.
#include <set>

#include "engine/ui/text.h"
#include "fight/play_area.h"
#include "fight_scene.h"

namespace manja::fight::testing {
namespace {

using LevelPayTest = FightScene;

TEST_F(LevelPayTest, ACutsCoinsRunFromTheLowestToTheHighest) {
  enter_level(1);
  auto* level = PlayArea::instance.get();
  ASSERT_TRUE(level && level->Money_Inc_Anim_TXT_Obj);
  auto* label = level->Money_Inc_Anim_TXT_Obj->get_component<engine::Text>();
  ASSERT_NE(label, nullptr);
  struct Case {
    int level, lowest, highest;
  };
  for (Case c : {Case{1, 51, 60}, Case{0, 51, 60}, Case{-3, 51, 60}, Case{25, 75, 84}}) {
    SCOPED_TRACE(c.level);
    host_.prefs().set_int("M_LEVEL_NO", c.level);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      level->_Increase_Money();
      seen.insert(std::stoi(label->text().substr(1)));  // "+57"
    }
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
    EXPECT_EQ(seen.size(), 10u);
  }
}

TEST_F(LevelPayTest, AWinsStarsFollowTheLevel) {
  struct Case {
    int level, lowest, highest;
  };
  for (Case c : {Case{2, 3, 3}, Case{3, 1, 3}, Case{21, 2, 4}}) {
    SCOPED_TRACE(c.level);
    std::set<int> seen;
    for (int win = 0; win < 8; ++win) {
      enter_level(c.level);
      const int before = host_.prefs().get_int("M_TOTAL_STAR");
      PlayArea::IS_LVLComplete = 1;
      wait(2.1);
      seen.insert(host_.prefs().get_int("M_TOTAL_STAR") - before);
    }
    EXPECT_EQ(*seen.begin(), c.lowest);
    EXPECT_EQ(*seen.rbegin(), c.highest);
  }
}

}  // namespace
}  // namespace manja::fight::testing
