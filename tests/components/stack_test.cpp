// Rows and columns: the rectangles a stack gives its items, and the same rectangles wherever
// the interface is read (drawing, clicks, the console).
#include "engine/ui/stack.h"

#include <gtest/gtest.h>

#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_frame.h"

namespace manja::engine {
namespace {

struct StackCase {
  const char* what;
  StackRules rules;
  Rect box;
  std::vector<StackEntry> items;
  std::vector<Rect> want;
};

class StackRects : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackRects, PlaceTheItemsInOrderInsideTheBox) {
  const StackCase& c = GetParam();
  const std::vector<Rect> got = stack_rects(c.rules, c.box, c.items);
  ASSERT_EQ(got.size(), c.want.size()) << c.what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].min.x, c.want[i].min.x, 1e-3) << c.what << " item " << i;
    EXPECT_NEAR(got[i].min.y, c.want[i].min.y, 1e-3) << c.what << " item " << i;
    EXPECT_NEAR(got[i].max.x, c.want[i].max.x, 1e-3) << c.what << " item " << i;
    EXPECT_NEAR(got[i].max.y, c.want[i].max.y, 1e-3) << c.what << " item " << i;
  }
}

const Rect kBox{{0, 0}, {400, 300}};
using A = StackAlign;

INSTANTIATE_TEST_SUITE_P(
    Rules, StackRects,
    ::testing::Values(
        // A column reads top to bottom; the run sits in the middle, each item centred across.
        StackCase{"column",
                  {StackAxis::Column, 20, 0, A::Centre, A::Centre},
                  kBox,
                  {{{100, 50}}, {{200, 80}}},
                  {{{150, 175}, {250, 225}}, {{100, 75}, {300, 155}}}},
        // A row with padding, started at the left; a grow item takes what is left.
        StackCase{"row grow",
                  {StackAxis::Row, 10, 10, A::Stretch, A::Start},
                  kBox,
                  {{{100, 50}}, {{0, 50}, 1}, {{60, 50}}},
                  {{{10, 10}, {110, 290}}, {{120, 10}, {320, 290}}, {{330, 10}, {390, 290}}}},
        // Too long: the fixed items shrink alike and the run ends at the box's edge.
        StackCase{"row overflow",
                  {StackAxis::Row, 20, 0, A::Start, A::Centre},
                  kBox,
                  {{{300, 40}}, {{300, 60}}},
                  {{{0, 260}, {190, 300}}, {{210, 240}, {400, 300}}}},
        // Across, End is the bottom of a row.
        StackCase{"row end across",
                  {StackAxis::Row, 0, 0, A::End, A::End},
                  kBox,
                  {{{100, 50}}},
                  {{{300, 0}, {400, 50}}}},
        // Nonsense sizes take no room rather than poisoning the others.
        StackCase{"nan",
                  {StackAxis::Column, 0, 0, A::Start, A::Start},
                  kBox,
                  {{{std::nanf(""), std::nanf("")}}, {{100, 100}}},
                  {{{0, 300}, {0, 300}}, {{0, 200}, {100, 300}}}}),
    [](const auto& p) {
      std::string n = p.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

class StackLayout : public ::testing::Test {
 protected:
  GameObject* item(const char* name, Vec2 size) {
    GameObject* o = engine_.world().create(name, stack_->transform());
    auto* rt = o->add_component<RectTransform>();
    rt->size_delta = size;
    o->add_component<Image>();
    o->add_component<Button>();
    return o;
  }
  headless::HeadlessPlatform platform_;
  Engine engine_{platform_, 1};
  GameObject* canvas_ = [this] {
    GameObject* c = engine_.world().create("Canvas");
    c->add_component<Canvas>();
    return c;
  }();
  GameObject* stack_ = [this] {
    GameObject* s = engine_.world().create("Answers", canvas_->transform());
    auto* rt = s->add_component<RectTransform>();
    rt->size_delta = {900, 600};
    auto* st = s->add_component<Stack>();
    st->rules = {StackAxis::Row, 60, 0, StackAlign::Centre, StackAlign::Centre};
    st->portrait_axis = StackAxis::Column;
    return s;
  }();
};

// A hidden item takes no room, and clicks find each item where it is drawn.
TEST_F(StackLayout, HiddenItemsTakeNoRoomAndEveryReaderAgrees) {
  GameObject* no = item("No", {300, 150});
  GameObject* maybe = item("Maybe", {300, 150});
  GameObject* yes = item("Yes", {300, 150});
  maybe->set_active(false);
  engine_.step(1.0f / 60);
  const UiFrame f = lay_out(engine_.world(), engine_.screen(), 1e9, Elements::Listed);
  Rect drawn_no{}, drawn_yes{};
  for (const UiElement& e : f.elements) {
    if (e.path.ends_with("/No")) drawn_no = e.rect;
    if (e.path.ends_with("/Yes")) drawn_yes = e.rect;
  }
  ASSERT_GT(drawn_no.size().x, 0);
  ASSERT_GT(drawn_yes.size().x, 0);
  // Side by side, one gap apart, the pair centred in the row.
  EXPECT_LT(drawn_no.max.x, drawn_yes.min.x);
  EXPECT_NEAR(drawn_no.center().y, drawn_yes.center().y, 0.5);
  const float gap_px = drawn_yes.min.x - drawn_no.max.x;
  EXPECT_NEAR(gap_px / drawn_no.size().x, 60.0f / 300.0f, 0.01);
  // The layout's own reading (clicks, joystick centres) puts them in the same order.
  const Rect a = no->get_component<RectTransform>()->canvas_rect();
  const Rect b = yes->get_component<RectTransform>()->canvas_rect();
  EXPECT_NEAR(b.min.x - a.max.x, 60, 0.01);
  EXPECT_NEAR(a.size().x, 300, 0.01);
}

}  // namespace
}  // namespace manja::engine
