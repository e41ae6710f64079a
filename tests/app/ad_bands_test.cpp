// The room ads take, as a level starts: the home screen's banner is still up, the loading
// screen adds its own banner and medium rectangle, and the level drops them all and asks for
// a fresh banner, which loads a moment later (from the next network when the first has none).
// A player's controls stay where they first appear through all of it, at every window shape.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "../support/console_game.h"

namespace manja::app {
namespace {

struct Start {
  const char* size;
  const char* first_network;  // the first network's banner settings
};

class LevelStart : public test_support::ConsoleGame<::testing::TestWithParam<Start>> {
 protected:
  LevelStart() : ConsoleGame(7) {}

  // Where Dhil, the length slider and the joystick are laid out now.
  std::string controls() {
    const std::regex line("^Canvas/(BT_Dhil|KiteFly_Slider|Joystick) .* rect=(\\S+)");
    std::string out;
    for (const auto& l : ok("ui"))
      if (std::smatch m; std::regex_search(l, m, line)) out += m[1].str() + "@" + m[2].str() + " ";
    return out;
  }
  bool banner_up() {
    for (const auto& line : ok("ad screen"))
      if (line.find("banner") != std::string::npos) return true;
    return false;
  }
};

TEST_P(LevelStart, ControlsStayPutWhileTheAdsChange) {
  ok(std::string("size ") + GetParam().size);
  // A returning player on a Monday, bonus claimed, plays from the home screen.
  ok("clock 2026-03-02T10:00:00");
  ok("setpref ACCEPT_DAY string Monday");
  ok("frames 2");
  ok("wait 3");
  ASSERT_TRUE(banner_up()) << "the home screen's banner never showed";
  ok(std::string("ad primary banner ") + GetParam().first_network);
  ok("click BT_PlayClick");
  ok("until scene ZP_Kite_Fly");
  std::set<std::string> seen;
  bool replaced = false;
  for (int frame = 0; frame < 180; ++frame) {
    replaced = replaced || !banner_up();
    seen.insert(controls());
    ok("frames 1");
  }
  ASSERT_TRUE(replaced) << "the banner was never replaced: nothing was tried";
  ASSERT_TRUE(banner_up()) << "the level's own banner did not show";
  ok("wait 3");
  EXPECT_EQ(seen, std::set<std::string>{controls()}) << "the controls moved as the level started";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LevelStart,
    ::testing::Values(Start{"1280x720", "fill=1"}, Start{"720x1280", "fill=1"},
                      Start{"2340x1080", "fill=1"}, Start{"640x360", "fill=1"},
                      Start{"1280x720", "fill=0"}, Start{"720x1280", "fill=0"}),
    [](const auto& c) {
      std::string n = c.param.size;
      n.replace(n.find('x'), 1, "_by_");
      return n + (std::string(c.param.first_network) == "fill=0" ? "_first_network_empty" : "");
    });

}  // namespace
}  // namespace manja::app
