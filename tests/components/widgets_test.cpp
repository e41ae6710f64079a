/*
 * Checks the interface widgets: the values sliders and fill bars accept, when buttons act, which
 * graphics a point hits, and how rects and slider knobs are laid out. Widgets with behaviour are
 * made as components in a headless world, and listeners count the events they send. Plain geometry
 * and markup are tested without a world. No frame is ever stepped, so every effect checked here
 * must be in place as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/slider_shape.h"
#include "engine/ui/text.h"

namespace manja::engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class WidgetTest : public ::testing::Test {
 protected:
  GameObject* make(std::string name, Transform* parent = nullptr) {
    return engine_.world().create(std::move(name), parent);
  }
  headless::HeadlessPlatform platform_;
  Engine engine_{platform_, 1};
};

// `expected` is the value after clamping and rounding; `fires` says whether that differs from the
// minimum, where the test starts the slider.
struct SlideCase {
  float min, max;
  bool whole;
  float set;
  float expected;
  bool fires;
};

std::ostream& operator<<(std::ostream& os, const SlideCase& c) {
  return os << "range " << c.min << ".." << c.max << (c.whole ? " whole" : "") << ", set " << c.set;
}

class SliderTest : public WidgetTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SliderTest, ClampsAndFiresOnlyOnChange) {
  const auto& c = GetParam();
  auto* s = make("KiteFly_Slider")->add_component<Slider>();
  s->set_range(c.min, c.max);
  s->set_whole_numbers(c.whole);
  // Brings the slider to a known start before the listener is added, so the setup cannot be
  // counted as a change.
  s->set_value_without_notify(c.min);
  int fired = 0;
  float seen = kNaN;
  // Reads the value from inside the listener, which proves that the new value is stored before
  // listeners are called.
  s->on_value_changed.add([&] {
    ++fired;
    seen = s->value();
  });
  s->set_value(c.set);
  EXPECT_FLOAT_EQ(s->value(), c.expected);
  EXPECT_EQ(fired, c.fires ? 1 : 0);
  if (c.fires) {
    EXPECT_FLOAT_EQ(seen, c.expected);
  }
}

// What counts as a change is judged on the stored result, not on the request: 0 on the range
// 220..2000 clamps to 220, where the slider already stands, so nothing fires. 1000.6 in whole
// numbers becomes 1001 and fires once. NaN leaves the slider at its minimum without an event.
INSTANTIATE_TEST_SUITE_P(Cases, SliderTest,
                         ::testing::Values(SlideCase{0, 1, false, 0.7f, 0.7f, true},
                                           SlideCase{0, 1, false, 3, 1, true},
                                           SlideCase{0, 1, false, -3, 0, false},  // at min
                                           SlideCase{220, 2000, false, 0, 220, false},
                                           SlideCase{220, 2000, true, 1000.6f, 1001, true},
                                           SlideCase{0, 1, false, kNaN, 0, false}));

TEST_F(WidgetTest, SliderWithoutNotifyStaysSilentAndRangeChangeReclamps) {
  auto* s = make("Volume_Slider")->add_component<Slider>();
  int fired = 0;
  s->on_value_changed.add([&] { ++fired; });
  s->set_value_without_notify(0.9f);
  EXPECT_FLOAT_EQ(s->value(), 0.9f);
  EXPECT_EQ(fired, 0);
  // Narrowing the range pulls 0.9 down to 0.5. That is a real change of value, so it is announced
  // like any other.
  s->set_range(0, 0.5f);
  EXPECT_FLOAT_EQ(s->value(), 0.5f);
  EXPECT_EQ(fired, 1);
}

struct ButtonCase {
  bool interactable, active, enabled, fires;
};

std::ostream& operator<<(std::ostream& os, const ButtonCase& c) {
  return os << "interactable=" << c.interactable << " active=" << c.active
            << " enabled=" << c.enabled;
}

class ButtonTest : public WidgetTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, ActsOnlyWhenShownAndInteractable) {
  const auto& c = GetParam();
  GameObject* o = make("BT_Khech");
  auto* b = o->add_component<Button>();
  std::vector<std::string> got;
  b->on_click.add([&] { got.push_back("click"); });
  b->on_press.add([&] { got.push_back("press"); });
  b->on_release.add([&] { got.push_back("release"); });
  b->set_interactable(c.interactable);
  o->set_active(c.active);
  b->set_enabled(c.enabled);

  // The return value tells the caller whether the button acted, and must agree with the events
  // recorded. Any one of the three conditions being off blocks press, release and click alike.
  EXPECT_EQ(b->press(), c.fires);
  EXPECT_EQ(b->release(), c.fires);
  EXPECT_EQ(b->click(), c.fires);
  const std::vector<std::string> all{"press", "release", "click"};
  EXPECT_EQ(got, c.fires ? all : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonTest,
                         ::testing::Values(ButtonCase{true, true, true, true},
                                           ButtonCase{false, true, true, false},
                                           ButtonCase{true, false, true, false},
                                           ButtonCase{true, true, false, false}));

TEST_F(WidgetTest, ButtonHiddenByItsParentDoesNothing) {
  GameObject* panel = make("GameOver_Can");
  auto* b = make("BT_Restart", panel->transform())->add_component<Button>();
  int clicks = 0;
  b->on_click.add([&] { ++clicks; });
  // The button's own active flag stays on; it is the hidden parent that must block the click, and
  // showing the parent again is enough to restore it.
  panel->set_active(false);
  EXPECT_FALSE(b->click());
  panel->set_active(true);
  EXPECT_TRUE(b->click());
  EXPECT_EQ(clicks, 1);
}

// `read` is what fill_amount gives back and `drawn` what drawn_fill gives. They differ for NaN
// alone, which reads back as NaN but draws as an empty bar.
struct FillCase {
  float set, read, drawn;
};

std::ostream& operator<<(std::ostream& os, const FillCase& c) {
  return os << "fill " << c.set;
}

class FillTest : public WidgetTest, public ::testing::WithParamInterface<FillCase> {};

// A third cut of a two-cut target reads back full, not 1.5; NaN stays visible as set.
TEST_P(FillTest, ClampsWhatIsSetButKeepsNaN) {
  const auto& c = GetParam();
  auto* img = make("Target_FillBar")->add_component<Image>();
  img->set_fill_amount(c.set);
  // NaN is not equal to itself, so it needs its own check; an equality test would fail even on the
  // right result.
  if (std::isnan(c.read))
    EXPECT_TRUE(std::isnan(img->fill_amount()));
  else
    EXPECT_EQ(img->fill_amount(), c.read);
  EXPECT_EQ(img->drawn_fill(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, FillTest,
                         ::testing::Values(FillCase{kNaN, kNaN, 0}, FillCase{kInf, 1, 1},
                                           FillCase{-0.5f, 0, 0}, FillCase{0.25f, 0.25f, 0.25f},
                                           FillCase{1.5f, 1, 1}));

TEST(MarkupTest, StripsOnlyTheTagsTheRendererKnows) {
  struct Case {
    const char* raw;
    const char* plain;
  };
  // A known tag is stripped only when it is complete: an empty value, an unknown name or a missing
  // closing bracket leaves the characters as they are, and so do loose comparison signs.
  const Case cases[] = {
      {"<color=yellow>K</color> 12", "K 12"},
      {"35 <size=20>mtr</size>", "35 mtr"},
      {"<b><i>x</i></b>", "x"},
      {"a < b > c", "a < b > c"},
      {"<color=>x", "<color=>x"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"open <color=red", "open <color=red"},
  };
  for (const auto& c : cases) EXPECT_EQ(strip_markup(c.raw), c.plain) << c.raw;

  Text label;
  label.set_text("<color=yellow>2.5K</color>");
  // The label keeps the text as set, and the stripped form is derived beside it, so reading text()
  // does not lose the colours.
  EXPECT_EQ(label.text(), "<color=yellow>2.5K</color>");
  EXPECT_EQ(label.plain_text(), "2.5K");
}

// A canvas at reference size with two overlapping buttons: Back (drawn first) and Front.
class RaycastTest : public WidgetTest {
 protected:
  // In canvas units Back covers 200..600 and Front 300..700 on both axes, so they share 300..600.
  // The screen is half the reference size so that a mix-up of pixels and canvas units would miss.
  void SetUp() override {
    GameObject* root = make("Canvas");
    canvas_ = root->add_component<Canvas>();
    canvas_->screen_size = {960, 540};  // half the reference: 2 canvas units per pixel
    back_ = add_image("Back", root, {200, 200}, {400, 400});
    front_ = add_image("Front", root, {300, 300}, {400, 400});
  }
  // Takes a min corner and a size. With the anchors at the parent's min corner and the pivot in
  // the middle, the anchored position is the rect's centre: for Back, 200 + 400 / 2 = 400.
  Image* add_image(std::string name, GameObject* parent, Vec2 min, Vec2 size) {
    GameObject* o = make(std::move(name), parent->transform());
    auto* rt = o->add_component<RectTransform>();
    rt->anchor_min = rt->anchor_max = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->size_delta = size;
    rt->anchored_position = min + size * 0.5f;
    return o->add_component<Image>();
  }
  // Points are given in canvas units, while raycast takes screen pixels, hence the half: 500
  // becomes 250.
  std::vector<std::string> hits(Vec2 canvas_point) {
    std::vector<std::string> out;
    for (Graphic* g : raycast(*canvas_, canvas_point * 0.5f))
      out.push_back(g->game_object()->name());
    return out;
  }
  Canvas* canvas_ = nullptr;
  Image* back_ = nullptr;
  Image* front_ = nullptr;
};

TEST_F(RaycastTest, NearestFirstAndOnlyShownTargets) {
  using V = std::vector<std::string>;
  EXPECT_EQ(hits({500, 500}), (V{"Front", "Back"}));
  EXPECT_EQ(hits({250, 250}), (V{"Back"}));
  EXPECT_EQ(hits({650, 650}), (V{"Front"}));
  EXPECT_EQ(hits({100, 100}), V{});

  // A graphic that is not a target lets the point through to the one behind it instead of blocking
  // it.
  front_->raycast_target = false;
  EXPECT_EQ(hits({500, 500}), (V{"Back"}));
  back_->game_object()->set_active(false);
  EXPECT_EQ(hits({500, 500}), V{});
}

TEST_F(RaycastTest, ScaledObjectGrowsAboutItsPivot) {
  // Back spans 200..600; scaled 1.5 about its centre (400) it spans 100..700.
  front_->game_object()->set_active(false);
  // Front is hidden so that it cannot answer, and this first miss shows that the later hit comes
  // from the scale alone.
  EXPECT_TRUE(hits({150, 400}).empty());
  back_->transform()->set_local_scale({1.5f, 1.5f, 1});
  EXPECT_EQ(hits({150, 400}), std::vector<std::string>{"Back"});
}

TEST(RectTransformTest, OffsetsAndAnchoredLayoutAgree) {
  RectTransform rt;
  rt.anchor_min = {0, 0};
  rt.anchor_max = {1, 1};
  rt.pivot = {0.25f, 0.5f};
  rt.set_offset_min({10, 20});
  // Setting the max offset must leave the min offset as it was, even with the pivot off centre. In
  // a parent of 200 by 100 the rect then runs from (10, 20) to (200 - 30, 100 - 40) = (170, 60).
  rt.set_offset_max({-30, -40});
  EXPECT_EQ(rt.offset_min(), Vec2(10, 20));
  EXPECT_EQ(rt.offset_max(), Vec2(-30, -40));
  const Rect r = rt.rect_in({{0, 0}, {200, 100}});
  EXPECT_EQ(r.min, Vec2(10, 20));
  EXPECT_EQ(r.max, Vec2(170, 60));
}

// The knob is drawn and dragged by the same shape: it never leaves the slider's rect (the
// layout keeps controls apart by their rects), and a finger on the knob keeps its value.
TEST(SliderShapeTest, KnobStaysInsideAndUnderTheFinger) {
  const Rect cases[] = {
      {{2150, 250}, {2300, 670}},  // the string's length, upright
      {{100, 500}, {720, 650}},    // a volume slider, lying
      {{0, 0}, {60, 60}},          // square: the knob cannot travel
      {{10, 10}, {14, 40}},        // thinner than any knob
  };
  for (const Rect& r : cases) {
    SCOPED_TRACE(::testing::Message()
                 << r.min.x << "," << r.min.y << " " << r.max.x << "," << r.max.y);
    const SliderShape shape(r);
    for (float k : {0.0f, 0.25f, 0.5f, 1.0f}) {
      const Vec2 c = shape.knob_at(k);
      const float along = shape.vertical ? r.size().y : r.size().x;
      // A slider shorter than its knob along the direction of travel cannot contain it, so the
      // bounds are checked only where there is room. The small slack allows for float rounding.
      if (along >= 2 * shape.knob_radius) {
        EXPECT_GE(c.x - shape.knob_radius, r.min.x - 1e-3f);
        EXPECT_LE(c.x + shape.knob_radius, r.max.x + 1e-3f);
        EXPECT_GE(c.y - shape.knob_radius, r.min.y - 1e-3f);
        EXPECT_LE(c.y + shape.knob_radius, r.max.y + 1e-3f);
      }
      // Where the track has no length, every value puts the knob on the same spot, so the value
      // cannot be read back from the position.
      if (shape.vertical ? shape.to.y > shape.from.y : shape.to.x > shape.from.x) {
        EXPECT_NEAR(shape.value_at(c), k, 1e-4f);
      }
    }
    // The point lies 50 beyond the corner on both axes, so it is past the start of an upright
    // slider and a lying one alike, and must clamp to 0 rather than go negative.
    EXPECT_EQ(shape.value_at(r.min - Vec2{50, 50}), 0.0f);
    const float past_end = shape.value_at(r.max + Vec2{50, 50});
    EXPECT_TRUE(past_end == 1.0f || past_end == 0.0f) << past_end;  // 0 where it cannot travel
  }
}

}  // namespace
}  // namespace manja::engine
