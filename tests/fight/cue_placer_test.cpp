// Where a cue goes when no place is wholly clear: it never covers what must stay clear (the
// kite, the crossing) while some place leaves it clear, however much more of the interface
// that place covers; only then does the cost decide, the earlier place on a tie.
#include "fight/cue_placer.h"

#include <gtest/gtest.h>

#include <vector>

namespace manja::fight::testing {
namespace {

using engine::Rect;
using engine::Vec2;
using Avoid = CuePlacer::Avoid;

struct Case {
  const char* what;
  std::vector<Vec2> candidates;  // centres of an 800x60 cue
  std::vector<Avoid> avoid;
  float want_y;  // the chosen rect's bottom
};

TEST(CuePlacerPlace, NeverCoversTheKiteWhileAPlaceLeavesItClear) {
  const Rect base{{240, 400}, {1040, 460}};
  const Rect window{{0, 0}, {1280, 720}};
  const Avoid kite{{{720, 364}, {814, 478}}, 20, true};
  const Avoid wide_label{{{0, 470}, {1280, 720}}, 1};  // everything above the kite
  const Avoid side_panel{{{0, 0}, {400, 720}}, 1};     // every row pays for it alike
  const Case cases[] = {
      // A sliver of the kite (24 px) costs less by area than the label, yet the label wins.
      {"a label however wide", {{640, 357}, {640, 520}}, {kite, wide_label}, 490},
      // Nothing leaves the kite clear: the least of it covered.
      {"nowhere clear", {{640, 400}, {640, 360}}, {kite}, 330},
      // Clear of the kite in both: the cheaper, and on a tie the earlier.
      {"the cheaper", {{640, 520}, {640, 300}}, {kite, wide_label, side_panel}, 270},
      {"the earlier on a tie", {{640, 300}, {640, 250}}, {kite, side_panel}, 270},
  };
  for (const auto& c : cases) {
    const Rect at = CuePlacer::place(base, c.candidates, c.avoid, window);
    EXPECT_FLOAT_EQ(at.min.y, c.want_y) << c.what;
    EXPECT_FLOAT_EQ(at.size().y, 60) << c.what;
  }
}

}  // namespace
}  // namespace manja::fight::testing
