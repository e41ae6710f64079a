// The ads' bands as the layout sees them: taken at once, given back only after a while, so a
// banner being replaced does not move the controls under a thumb.
#include "app/band_hold.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "../support/console_game.h"

namespace manja::app {
namespace {

constexpr double kHold = BandHold::kHoldSeconds;

// One call of update: its time, the bands asked for, then the bands that must come back, bottom
// before top in both pairs. The rows of a case share one BandHold, so what a row expects depends
// on the rows above it.
struct Step {
  double at;
  float wanted_bottom, wanted_top;
  float laid_bottom, laid_top;
};

struct HoldCase {
  const char* name;
  std::vector<Step> steps;
};

// The hold counts from the first update that asks for less, not from the last that asked for more:
// in the first case the band is last wanted at 0 and first unwanted at 0.5, so it goes at 0.5 +
// kHold. In the second, the banner's return cancels the running hold, and the band stays until
// kHold after the next drop at 1 + kHold + 0.5.
const HoldCase kHoldCases[] = {
    {"taken_at_once_given_back_after_the_hold",
     {{0, 150, 0, 150, 0},
      {0.5, 0, 0, 150, 0},
      {0.5 + kHold - 0.1, 0, 0, 150, 0},
      {0.5 + kHold, 0, 0, 0, 0}}},
    {"a_banner_back_within_the_hold_keeps_its_band_and_starts_the_hold_afresh",
     {{0, 150, 0, 150, 0},
      {1, 0, 0, 150, 0},
      {1 + kHold - 0.1, 150, 0, 150, 0},
      {1 + kHold + 0.5, 0, 0, 150, 0},
      {1 + 2 * kHold + 0.4, 0, 0, 150, 0},
      {1 + 2 * kHold + 0.5, 0, 0, 0, 0}}},
    {"a_larger_band_is_taken_at_once_a_smaller_one_after_the_hold",
     {{0, 150, 0, 150, 0}, {1, 750, 0, 750, 0}, {2, 150, 0, 750, 0}, {2 + kHold, 150, 0, 150, 0}}},
    {"each_side_is_held_on_its_own",
     {{0, 150, 0, 150, 0},
      {1, 0, 150, 150, 150},
      {1 + kHold, 0, 150, 0, 150},
      {1.5 + kHold, 0, 0, 0, 150},
      {1.5 + 2 * kHold, 0, 0, 0, 0}}},
};

class BandHoldSteps : public ::testing::TestWithParam<HoldCase> {};

TEST_P(BandHoldSteps, LaysOutWhatTheTableSays) {
  BandHold hold;
  for (const Step& s : GetParam().steps) {
    engine::Insets wanted;
    wanted.bottom = s.wanted_bottom;
    wanted.top = s.wanted_top;
    const engine::Insets laid = hold.update(s.at, wanted);
    EXPECT_EQ(laid.bottom, s.laid_bottom) << "at " << s.at;
    EXPECT_EQ(laid.top, s.laid_top) << "at " << s.at;
    EXPECT_EQ(laid.left, 0);
    EXPECT_EQ(laid.right, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BandHoldSteps, ::testing::ValuesIn(kHoldCases),
                         [](const auto& c) { return std::string(c.param.name); });

class LevelStart : public test_support::ConsoleGame<> {
 protected:
  LevelStart() : ConsoleGame(7) {}

  // Reads the rect as text from the control's first `ui` line that has one. The space after the
  // name keeps a longer name with the same beginning from matching; with no such line the answer
  // is "absent".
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

// The home screen's banner is still up as a level starts; the level drops it and asks for its
// own, which loads a moment later.
TEST_F(LevelStart, ControlsStayPutWhileTheBannerIsReplaced) {
  ok("size 720x1280");
  ok("wait 4");
  ASSERT_TRUE(banner_up()) << "the home screen's banner never showed";
  ok("load ZP_Kite_Fly");
  ok("until scene ZP_Kite_Fly");
  // Distinct rects seen, sampled after every frame, so one entry means the control held still.
  // "absent" is an entry too, so a control that vanishes for a frame also raises the count.
  std::set<std::string> dhil, slider;
  bool gone = false;
  for (int frame = 0; frame < 180; ++frame) {
    ok("frames 1");
    gone = gone || !banner_up();
    dhil.insert(rect_of("BT_Dhil"));
    slider.insert(rect_of("KiteFly_Slider"));
  }
  EXPECT_TRUE(gone) << "the banner was never replaced: nothing was tried";
  EXPECT_TRUE(banner_up()) << "the level's own banner did not show";
  EXPECT_EQ(dhil.size(), 1u) << "Dhil moved while the banner was replaced";
  EXPECT_EQ(slider.size(), 1u) << "the length slider moved while the banner was replaced";
  EXPECT_EQ(dhil.count("absent"), 0u);
}

}  // namespace
}  // namespace manja::app
