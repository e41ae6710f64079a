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
        // Wrapping: the third item does not fit beside the first two, so it starts a line
        // below them, placed by the row's own rules (centred along).
        StackCase{"row wraps",
                  {StackAxis::Row, 20, 0, A::Start, A::Centre, true},
                  kBox,
                  {{{150, 100}}, {{150, 60}}, {{150, 80}}},
                  {{{40, 200}, {190, 300}}, {{210, 240}, {360, 300}}, {{125, 100}, {275, 180}}}},
        // One item longer than the box still gets a line of its own, not an empty one.
        StackCase{"wrap one too long",
                  {StackAxis::Row, 20, 0, A::Start, A::Start, true},
                  kBox,
                  {{{500, 50}}, {{100, 50}}},
                  {{{0, 250}, {400, 300}}, {{0, 180}, {100, 230}}}},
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

// A row of answers that stands them one above another in portrait: the row fits its height
// to the column it becomes, as wide as the column; what follows it in the card moves down
// instead of being covered; a note holding its room keeps the answers where they are.
TEST_F(StackLayout, PortraitTurnsARowThatFitsItsHeight) {
  auto* row = stack_->get_component<Stack>();
  row->fit_height = true;
  row->portrait_across = StackAlign::Stretch;
  GameObject* note = item("Note", {150, 80});
  note->add_component<StackItem>()->holds_room = true;
  note->set_active(false);
  GameObject* no = item("No", {300, 150});
  GameObject* yes = item("Yes", {300, 150});
  // The card: the answers, then a line under them.
  GameObject* card = engine_.world().create("Card", canvas_->transform());
  card->add_component<RectTransform>()->size_delta = {1000, 1400};
  auto* column = card->add_component<Stack>();
  column->rules = {StackAxis::Column, 40, 0, StackAlign::Centre, StackAlign::Start};
  stack_->transform()->set_parent(card->transform());
  GameObject* under = engine_.world().create("Under", card->transform());
  under->add_component<RectTransform>()->size_delta = {400, 100};

  struct Want {
    int width, height;
    float answers_height;  // the note's room, the answers and their gaps
    bool side_by_side;
  };
  for (const Want& w :
       {Want{1280, 720, 150, true}, Want{720, 1280, 80 + 60 + 150 + 60 + 150, false}}) {
    engine_.screen().width = w.width;
    engine_.screen().height = w.height;
    engine_.step(1.0f / 60);
    lay_out(engine_.world(), engine_.screen(), 1e9, Elements::Listed);
    const Rect answers = stack_->get_component<RectTransform>()->canvas_rect();
    const Rect a = no->get_component<RectTransform>()->canvas_rect();
    const Rect b = yes->get_component<RectTransform>()->canvas_rect();
    const Rect u = under->get_component<RectTransform>()->canvas_rect();
    SCOPED_TRACE(w.width);
    EXPECT_NEAR(answers.size().y, w.answers_height, 0.01);
    EXPECT_NEAR(answers.size().x, 900, 0.01);  // its own width, fitted or not
    EXPECT_NEAR(u.max.y, answers.min.y - 40, 0.01);
    if (w.side_by_side) {
      EXPECT_NEAR(a.size().x, 300, 0.01);
      EXPECT_NEAR(b.min.x - a.max.x, 60, 0.01);
    } else {
      // Under the note's room, one above the other, as wide as the column.
      EXPECT_NEAR(answers.max.y - a.max.y, 80 + 60, 0.01);
      EXPECT_NEAR(a.min.y - b.max.y, 60, 0.01);
      EXPECT_NEAR(a.size().x, 900, 0.01);
    }
  }
}

}  // namespace
}  // namespace manja::engine
