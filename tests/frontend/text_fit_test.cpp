// The fit the layout reports (a `ui` line's fits=) measured as the painter draws: the width
// table agrees with the fonts the window uses, and a label that fits is one the painter
// draws inside its box, wrapped as it wraps.
#include "engine/ui/text_fit.h"

#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/text_painter.h"
#include "engine/texture.h"

namespace manja::sdl {
namespace {

// The painter's own width and height of a label laid out in a box.
struct Drawn {
  int width = 0, height = 0;
};
Drawn painted(TextPainter& p, const char* text, float px, bool bold, int box_w, int box_h) {
  TextStyle style;
  style.px = px;
  style.bold = bold;
  const TextBitmap b = p.paint(text, style, box_w, box_h);
  return {b.ink_right - b.ink_left, b.height};
}

TEST(TextFit, WidthsAgreeWithThePainter) {
  TextPainter painter;
  if (!painter.ok()) GTEST_SKIP() << "no font renderer";
  for (const char* text : {"KHECH", "Free star", "Skip level", "Coins: 115 for cuts + 248",
                           "Kite 8 costs 2000 coins.", "To play, buy this one"})
    for (bool bold : {false, true})
      for (float px : {13.3f, 26.7f, 41.7f, 60.0f}) {
        SCOPED_TRACE(std::string(text) + (bold ? " bold " : " ") + std::to_string(px));
        const float want = static_cast<float>(painted(painter, text, px, bold, 4000, 1).width);
        // Shaping kerns what the table adds up letter by letter: the table may run a little
        // wide (a fit it reports is drawn whole), never narrow.
        const float got = engine::text_width(text, px, bold);
        EXPECT_GE(got, want - 1);
        EXPECT_LE(got, want + std::max(2.0f, want * 0.04f));
      }
}

engine::DrawOp op(const char* text, float px, float w, float h, float icon = 0) {
  engine::DrawOp d;
  d.kind = engine::DrawOp::Kind::Text;
  d.text = text;
  d.px = px;
  d.rect = {{0, 0}, {w, h}};
  if (icon > 0) {
    d.icon = std::make_shared<engine::Texture>();
    d.icon_size = icon;
  }
  return d;
}

TEST(TextFit, FitsOnlyWhatIsDrawnWholeInItsBox) {
  struct Case {
    const char* why;
    engine::DrawOp op;
    bool fits;
  };
  const float line = engine::line_height(30);
  const Case cases[] = {
      {"one line, room to spare", op("Skip level", 30, 400, line + 2), true},
      {"a word wider than the box", op("Kaipoche", 30, 60, 200), false},
      {"wraps to two lines that stand taller than the box", op("Skip level", 30, 120, line), false},
      {"wraps to two lines in a box tall enough", op("Skip level", 30, 120, 2 * line + 1), true},
      {"an explicit break makes a second line", op("Skip\nlevel", 30, 400, line), false},
      {"the icon takes the room the words needed",
       op("Skip level", 30, engine::text_width("Skip level", 30, false) + 4, line + 2, 30), false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::text_fits(c.op, c.op.rect), c.fits) << c.why;
}

}  // namespace
}  // namespace manja::sdl
