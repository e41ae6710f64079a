// The room ads take, as a level starts: the home screen's banner is still up, the loading
// screen adds its own banner and medium rectangle, and the level drops them all and asks for
// a fresh banner, which loads a moment later. A player's controls stay where they first
// appear through all of it, at every window shape.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "../support/console_game.h"

namespace manja::app {
namespace {

class LevelStart : public test_support::ConsoleGame<::testing::TestWithParam<const char*>> {
 protected:
  LevelStart() : ConsoleGame(7) {}

  std::string rect_of(const std::string& name) {
    const std::regex rect(" rect=(\\S+)");
    for (const auto& line : ok("ui"))
      if (std::smatch m;
          line.starts_with("Canvas/" + name + " ") && std::regex_search(line, m, rect))
        return m[1];
    return "absent";
  }
  bool banner_up() {
    for (const auto& line : ok("ad screen"))
      if (line.find("banner") != std::string::npos) return true;
    return false;
  }
};

TEST_P(LevelStart, ControlsStayPutWhileTheAdsChange) {
  ok(std::string("size ") + GetParam());
  // A returning player on a Monday, bonus claimed, plays from the home screen.
  ok("clock 2026-03-02T10:00:00");
  ok("setpref ACCEPT_DAY string Monday");
  ok("frames 2");
  ok("click DailyReward_Close");
  ok("wait 3");
  ASSERT_TRUE(banner_up()) << "the home screen's banner never showed";
  ok("click BT_PlayClick");
  ok("until scene ZP_Kite_Fly");
  std::set<std::string> seen;
  bool replaced = false;
  for (int frame = 0; frame < 180; ++frame) {
    replaced = replaced || !banner_up();
    seen.insert(rect_of("BT_Dhil") + " " + rect_of("KiteFly_Slider") + " " + rect_of("Joystick"));
    ok("frames 1");
  }
  ASSERT_TRUE(replaced) << "the banner was never replaced: nothing was tried";
  ASSERT_TRUE(banner_up()) << "the level's own banner did not show";
  ok("wait 3");
  const std::string settled =
      rect_of("BT_Dhil") + " " + rect_of("KiteFly_Slider") + " " + rect_of("Joystick");
  EXPECT_EQ(seen, std::set<std::string>{settled}) << "the controls moved as the level started";
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelStart,
                         ::testing::Values("1280x720", "720x1280", "2340x1080", "640x360"),
                         [](const auto& c) {
                           std::string n = c.param;
                           return n.replace(n.find('x'), 1, "_by_");
                         });

}  // namespace
}  // namespace manja::app
