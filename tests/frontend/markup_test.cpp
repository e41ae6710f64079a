// Label markup as the renderer reads it.
#include "backends/sdl/markup.h"

#include <gtest/gtest.h>

namespace manja::sdl {
namespace {

// Feeds label strings through parse_markup with a white base colour and size 14, flattens each run
// into one string, and compares the whole list with the expected one, so the number and order of
// the runs count as well as their style. A second test calls parse_color directly, where a string
// that is no colour gives an empty result.
constexpr engine::Color kBase{1, 1, 1, 1};

struct Case {
  const char* text;
  // Each run as "text|r,g,b|size|b|i" with colour channels rounded to 0..255.
  std::vector<std::string> runs;
};

// Adding a half before the cut to int rounds to nearest: 128/255 scaled back is 128 and stays 128
// even if the float falls just below it. Alpha is not part of the string.
std::string describe(const TextRun& r) {
  auto c = [](float v) { return std::to_string(static_cast<int>(v * 255 + 0.5f)); };
  return r.text + "|" + c(r.color.r) + "," + c(r.color.g) + "," + c(r.color.b) + "|" +
         std::to_string(static_cast<int>(r.size)) + "|" + (r.bold ? "b" : "") + "|" +
         (r.italic ? "i" : "");
}

class Markup : public ::testing::TestWithParam<Case> {};

TEST_P(Markup, SplitsIntoStyledRuns) {
  std::vector<std::string> got;
  for (const auto& r : parse_markup(GetParam().text, kBase, 14)) got.push_back(describe(r));
  EXPECT_EQ(got, GetParam().runs) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, Markup,
    ::testing::Values(
        Case{"plain", {"plain|255,255,255|14||"}},
        Case{"<color=yellow>K</color>ite", {"K|255,255,0|14||", "ite|255,255,255|14||"}},
        Case{"360<size=20>mtr</size>", {"360|255,255,255|14||", "mtr|255,255,255|20||"}},
        Case{"<color=#ff8000><b>5</b> coins</color>",
             {"5|255,128,0|14|b|", " coins|255,128,0|14||"}},
        Case{"<color=#0f0>x</color>", {"x|0,255,0|14||"}},
        Case{"<color=\"red\"><size=30>big</size> red</color>",
             {"big|255,0,0|30||", " red|255,0,0|14||"}},
        // Not markup: kept as text.
        Case{"a < b and <unknown> tag", {"a < b and <unknown> tag|255,255,255|14||"}},
        Case{"<color=nocolour>x</color>", {"<color=nocolour>x|255,255,255|14||"}},
        Case{"<size=-3>x", {"<size=-3>x|255,255,255|14||"}},
        // A stray end tag is dropped; an open tag runs to the end.
        Case{"one</b> two", {"one two|255,255,255|14||"}},
        Case{"<i>leaning", {"leaning|255,255,255|14||i"}}));

// Two hex digits make a channel and a fourth pair sets alpha: 80 is 128, hence 128/255.
TEST(MarkupColour, ReadsNamesAndHexFormsAndRejectsTheRest) {
  EXPECT_EQ(parse_color("Yellow"), (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(parse_color("#00000080")->a, 128 / 255.0f);
  for (const char* bad : {"#12", "#12345", "#ggg", "", "reddish"})
    EXPECT_FALSE(parse_color(bad)) << bad;
}

}  // namespace
}  // namespace manja::sdl
