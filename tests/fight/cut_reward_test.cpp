// What a cut pays: 50 to 59 coins plus the level, a stored level below 1 paying as the first.
#include <set>

#include "engine/ui/text.h"
#include "fight/play_area.h"
#include "fight_scene.h"

namespace manja::fight::testing {
namespace {

using CutRewardTest = FightScene;

TEST_F(CutRewardTest, EveryAmountFromTheLowestToTheHighestComesUp) {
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

}  // namespace
}  // namespace manja::fight::testing
