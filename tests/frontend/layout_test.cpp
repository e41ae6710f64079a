// Every screen and dialog a player meets, at every window shape we support, held to the
// interface's rules as the engine lays it out (no GL needed): controls a thumb can hit and
// that do not overlap, text large enough and in contrast with what is behind it, nothing
// usable off screen, captions that are words rather than object names, a title on every
// dialog and an icon beside every count of coins, stars or cuts. Where offscreen drawing
// works, each state is also drawn to frontend-shots/states/ for a person to look at. Every
// language the game speaks is held to the same rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include "../support/console_game.h"
#include "../support/sanitizers.h"
#include "backends/sdl/png_file.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/stack.h"
#include "engine/ui/ui_frame.h"
#include "frontend_fixture.h"
#include "scenes/languages.h"

namespace manja::frontend_testing {
namespace {

namespace fs = std::filesystem;

// The pictures are for people and come from the release build. Under the sanitizers, the
// leak check's stop of every thread at exit now and then trips over the software GL
// driver's threads in one of these hundred and more short processes; the rules above need
// no GL.
#if defined(MANJA_UNDER_ASAN)
constexpr bool kDrawStates = false;
#else
constexpr bool kDrawStates = true;
#endif

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {640, 360},
                           {720, 1280}, {1080, 2340}, {1000, 1000}};

// A returning player on a Monday whose bonus is claimed: the home screen with nothing open.
// Long enough for the screen's banner to show: its band is taken off the layout.
const std::vector<std::string> kHomeClear = {
    "clock 2026-03-02T10:00:00", "setpref ACCEPT_DAY string Monday", "frames 2", "wait 2"};
const std::vector<std::string> kInLevel = {"frames 2", "load ZP_Kite_Fly", "wait 3"};

std::vector<std::string> after(std::vector<std::string> first,
                               std::initializer_list<std::string> then) {
  first.insert(first.end(), then);
  return first;
}

struct State {
  const char* name;
  std::vector<std::string> lines;
  std::function<void(app::GameHost&)> extra = {};
  // Played in the window turned the other way, then resized live to the case's size.
  bool live_resize = false;
};

const State kStates[] = {
    {"home_first_start", {"frames 30"}},
    {"home_returning",
     {"clock 2026-03-02T10:00:00", "setpref ACCEPT_DAY string Monday", "frames 2"}},
    {"daily_bonus_claimed", after(kHomeClear, {"click Bonus_Open", "wait 0.3"})},
    {"wheel_paid", {"clock 2026-03-02T10:00:00", "wait 0.3", "click TurnButton", "wait 12"}},
    {"home", kHomeClear},
    {"settings", after(kHomeClear, {"click Setting_Open", "wait 0.3"})},
    {"info", after(kHomeClear, {"click Info_Open", "wait 0.3"})},
    {"tutorial", after(kHomeClear, {"click Tutorial_Open", "wait 0.3"})},
    {"quit", after(kHomeClear, {"key back", "frames 2"})},
    {"rate", after(kHomeClear, {"setpref RateDialog_Open int 1",
                                "call HomeScreen.Check_Rate_Dialog", "frames 2"})},
    {"shop_kites", after(kHomeClear, {"click Shop_Open", "wait 0.3"})},
    {"shop_faces", after(kHomeClear, {"click Shop_Open", "click _Face_BTN", "wait 0.3"})},
    {"buy_confirmation", after(kHomeClear, {"setpref M_TOTAL_COINS int 5000", "click Shop_Open",
                                            "click K_NXT", "click Kite_Buy_Button", "wait 0.3"})},
    {"video_confirmation", after(kHomeClear, {"click Shop_Open", "click K_NXT", "click K_NXT",
                                              "click K_NXT", "click K_NXT", "click K_NXT",
                                              "click K_NXT", "click Kite_Buy_Button", "wait 0.3"})},
    {"short_wallet",
     after(kHomeClear, {"click Shop_Open", "click K_NXT", "click Kite_Buy_Button", "wait 0.3"})},
    {"no_internet", after(kHomeClear, {"setpref M_LEVEL_NO int 3", "net offline", "wait 3"})},
    {"ads_waiting", after(kHomeClear, {"call AIO_Ads_Manager.ADS_Coming_Dialog_Show", "frames 2"})},
    {"loading", after(kHomeClear, {"click BT_PlayClick", "until scene ZP_Loading", "wait 0.5"})},
    {"gameplay", kInLevel},
    {"engagement", after(kInLevel, {"move Player_Kite -3.144 -7.41 33.901",
                                    "until log Patch Enter max 1", "wait 0.3"})},
    {"pause", after(kInLevel, {"click BT_Pause", "frames 2"})},
    {"win",
     after(kInLevel, {"move Player_Kite -3.144 -7.41 33.901", "until log Patch Enter max 1",
                      "wait 2.7", "move Player_Kite -6.288 -7.41 10.845",
                      "until log Patch Enter max 1", "until shown LevelUP_Can max 6", "wait 0.5"})},
    {"loss",
     {"frames 2", "setpref M_LEVEL_NO int 5", "load ZP_Kite_Fly", "wait 1.2",
      "move Player_Kite -3.144 -7.41 33.901", "until log Patch Enter max 1",
      "until shown GameOver_Can max 6", "wait 0.5"}},
    {"loss_resized",
     {"frames 2", "setpref M_LEVEL_NO int 5", "load ZP_Kite_Fly", "wait 1.2",
      "move Player_Kite -3.144 -7.41 33.901", "until log Patch Enter max 1",
      "until shown GameOver_Can max 6", "wait 0.5"},
     {},
     true},
    {"shop_resized", after(kHomeClear, {"click Shop_Open", "wait 0.3"}), {}, true},
    {"test_ad", kHomeClear,
     [](app::GameHost& host) {
       ASSERT_TRUE(host.ad_networks().core().take_screen(ads::sim::Network::Fourth,
                                                         ads::sim::Format::Rewarded, 30, {}));
       for (int i = 0; i < 3; ++i) host.step();
     }},
};

double luminance(engine::Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(engine::Color a, engine::Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float k = 0.5f;  // shared edges are not an overlap
  return a.min.x < b.max.x - k && b.min.x < a.max.x - k && a.min.y < b.max.y - k &&
         b.min.y < a.max.y - k;
}

std::string last_name(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// A label that is a number ("150", "+ 3", "3.10K", "2/3") counts something; level and day
// numbers count neither coins, stars nor cuts.
bool counts_something(const engine::UiElement& e) {
  const std::string name = last_name(e.path);
  if (name == "Current_Level_TXT" || name == "Next_Level_TXT" || name == "Bonus_Amount_TXT")
    return false;
  static const std::regex number(R"(^[+\-\s]*[0-9][0-9.,]*[KMB]?(\s*/\s*[0-9]+)?$)");
  return std::regex_match(e.text, number);
}

// An icon on the label itself, or an icon image just left of it on its row.
bool has_icon_beside(const engine::UiElement& e, const std::vector<engine::UiElement>& all) {
  if (e.icon != engine::Icon::None) return true;
  const float row = e.rect.center().y, h = e.rect.size().y;
  for (const auto& other : all) {
    if (other.icon == engine::Icon::None || other.kind != "image") continue;
    const float dx = e.rect.min.x - other.rect.max.x;
    if (std::abs(other.rect.center().y - row) < h && dx > -h && dx < h * 1.5f) return true;
  }
  return false;
}

void check_frame(const engine::UiFrame& f) {
  const float dp = f.screen.dp();
  const engine::Rect window{
      {0, 0}, {static_cast<float>(f.screen.width), static_cast<float>(f.screen.height)}};
  std::vector<const engine::UiElement*> hits;
  for (const auto& e : f.elements) {
    SCOPED_TRACE(e.path);
    if (e.hit) {
      hits.push_back(&e);
      EXPECT_GE(e.rect.size().x, 48 * dp - 0.5f) << "narrower than 48 dp";
      EXPECT_GE(e.rect.size().y, 48 * dp - 0.5f) << "lower than 48 dp";
      EXPECT_TRUE(window.contains(e.rect.min + engine::Vec2{0.5f, 0.5f}) &&
                  window.contains(e.rect.max - engine::Vec2{0.5f, 0.5f}))
          << "usable but partly off the window";
    }
    if (e.px > 0) {
      EXPECT_GE(e.px, 12 * dp - 0.05f) << "text smaller than 12 dp";
    }
    EXPECT_TRUE(e.fits) << "text not drawn whole inside its box: " << e.text;
    if (e.fg && e.bg) {
      EXPECT_GE(contrast(*e.fg, *e.bg), 4.5) << "text contrast";
    }
    if (!e.text.empty()) {
      EXPECT_EQ(e.text.find('_'), std::string::npos) << "an identifier on screen: " << e.text;
      EXPECT_NE(e.text, last_name(e.path)) << "the object's name as its caption";
    }
    if (e.kind == "label" && counts_something(e)) {
      EXPECT_TRUE(has_icon_beside(e, f.elements)) << "a count without its icon: " << e.text;
    }
    // A dialog says what it is.
    if (e.kind == "panel") {
      auto* o = dynamic_cast<engine::GameObject*>(engine::handles::resolve(e.object));
      auto* panel = o ? o->get_component<engine::Panel>() : nullptr;
      if (panel && panel->modal) {
        const bool titled = std::any_of(f.elements.begin(), f.elements.end(), [&](auto& t) {
          return t.style == engine::Style::Title && t.path.rfind(e.path + "/", 0) == 0;
        });
        EXPECT_TRUE(titled) << "a dialog without a title";
      }
    }
  }
  // Nothing of the same canvas is drawn over an open dialog but the dialog's own content (a
  // canvas above, as a test ad's, may be).
  for (size_t i = 0; i < f.elements.size(); ++i) {
    const auto& panel = f.elements[i];
    if (panel.kind != "panel") continue;
    auto* o = dynamic_cast<engine::GameObject*>(engine::handles::resolve(panel.object));
    auto* p = o ? o->get_component<engine::Panel>() : nullptr;
    if (!p || !p->modal) continue;
    const std::string canvas = panel.path.substr(0, panel.path.find('/'));
    for (size_t j = i + 1; j < f.elements.size(); ++j) {
      const auto& later = f.elements[j];
      if (later.path.rfind(panel.path + "/", 0) == 0) continue;
      if (later.path.substr(0, later.path.find('/')) != canvas) continue;
      EXPECT_FALSE(overlap(later.rect, panel.rect))
          << later.path << " is drawn over the dialog " << panel.path;
    }
  }
  // What each usable control draws, its parts included: no two may cover each other.
  std::vector<engine::Rect> drawn;
  for (const auto* h : hits) {
    engine::Rect r = h->rect;
    for (const auto& part : f.elements)
      if (part.control == h->control && part.kind != "label" && part.rect.size().x > 0) {
        r.min = {std::min(r.min.x, part.rect.min.x), std::min(r.min.y, part.rect.min.y)};
        r.max = {std::max(r.max.x, part.rect.max.x), std::max(r.max.y, part.rect.max.y)};
      }
    drawn.push_back(r);
  }
  for (size_t i = 0; i < hits.size(); ++i)
    for (size_t j = i + 1; j < hits.size(); ++j)
      EXPECT_FALSE(overlap(drawn[i], drawn[j])) << hits[i]->path << " overlaps " << hits[j]->path;
}

// What a stack holds fits in it: a stack whose fixed items do not fit shrinks them all alike,
// which the rules above notice only once a control has grown too small to hit.
void check_stacks(const engine::World& world, bool portrait) {
  for (const auto* stack : world.find_objects_of_type<engine::Stack>()) {
    const auto* rt = stack->game_object()->get_component<engine::RectTransform>();
    if (!stack->enabled() || !rt) continue;
    const engine::Rect box = rt->canvas_rect();
    const int along = stack->active(portrait).axis == engine::StackAxis::Row ? 0 : 1;
    for (const auto& s :
         engine::stacked_children(*stack->game_object()->transform(), *stack, box, portrait)) {
      const auto* item = s.item->game_object();
      const auto* share = item->get_component<engine::StackItem>();
      if (share && share->grow > 0) continue;  // its size is what the others leave
      const auto& irt = *item->get_component<engine::RectTransform>();
      EXPECT_GE(s.rect.size()[along],
                engine::own_rect(*item, irt, box, portrait).size()[along] - 0.5f)
          << stack->game_object()->name() << "/" << item->name() << " squeezed in its stack";
    }
  }
}

// The renderer lays out without elements: what it draws and where pointers land must be what
// the rules above were checked on.
void expect_same_drawing(const engine::UiFrame& listed, const engine::UiFrame& skipped) {
  EXPECT_TRUE(skipped.elements.empty());
  ASSERT_EQ(listed.ops.size(), skipped.ops.size());
  for (size_t i = 0; i < listed.ops.size(); ++i) {
    const auto &a = listed.ops[i], &b = skipped.ops[i];
    EXPECT_TRUE(a.kind == b.kind && a.texture == b.texture && a.rect.min == b.rect.min &&
                a.rect.max == b.rect.max && a.angle == b.angle && a.colour == b.colour &&
                a.text == b.text && a.px == b.px && a.fill == b.fill)
        << "draw op " << i << " differs";
  }
  ASSERT_EQ(listed.hits.size(), skipped.hits.size());
  for (size_t i = 0; i < listed.hits.size(); ++i) {
    const auto &a = listed.hits[i], &b = skipped.hits[i];
    EXPECT_TRUE(a.kind == b.kind && a.object == b.object && a.rect.min == b.rect.min &&
                a.rect.max == b.rect.max)
        << "hit region " << i << " differs";
  }
}

// Scripts that ask only where the interface lies (the fight's free room) lay out placements:
// the same elements in the same order and places, nothing drawn.
void expect_same_places(const engine::UiFrame& listed, const engine::UiFrame& placed) {
  EXPECT_TRUE(placed.ops.empty());
  EXPECT_TRUE(placed.hits.empty());
  ASSERT_EQ(listed.elements.size(), placed.elements.size());
  for (size_t i = 0; i < listed.elements.size(); ++i) {
    const auto &a = listed.elements[i], &b = placed.elements[i];
    EXPECT_TRUE(a.object == b.object && a.control == b.control && a.kind == b.kind &&
                a.rect.min == b.rect.min && a.rect.max == b.rect.max)
        << a.path << ": placed differently";
  }
}

struct Case {
  const State* state;
  Size size;
  const char* lang;
};

class Layout : public test_support::ConsoleGame<::testing::TestWithParam<Case>> {
 protected:
  Layout() : ConsoleGame(7) {
    host_.engine().screen().width = GetParam().size.w;
    host_.engine().screen().height = GetParam().size.h;
  }
  // Opened (and the pictures registered) before the game is built, as a real start does.
  static void SetUpTestSuite() {
    if (kDrawStates) offscreen(nullptr);
  }
  void TearDown() override { scenes::use_language("en"); }
};

TEST_P(Layout, EveryStateKeepsTheRules) {
  const Case& c = GetParam();
  ASSERT_TRUE(scenes::use_language(c.lang)) << c.lang;
  auto run = [&](const std::string& line) {
    std::ostringstream out;
    ASSERT_NE(console_.execute(line, out), app::console::Outcome::Error)
        << line << ": " << console_.last_error();
  };
  if (c.state->live_resize)  // from the other way round, or from wide for a square window
    run(c.size.w == c.size.h ? "size 1600x900"
                             : "size " + std::to_string(c.size.h) + "x" + std::to_string(c.size.w));
  for (const auto& line : c.state->lines) run(line);
  if (c.state->live_resize) {
    run("size " + std::to_string(c.size.w) + "x" + std::to_string(c.size.h));
    run("frames 2");
  }
  if (c.state->extra) c.state->extra(host_);
  if (HasFatalFailure()) return;
  const auto frame = engine::lay_out(host_.engine().world(), host_.engine().screen());
  ASSERT_FALSE(frame.elements.empty());
  check_frame(frame);
  check_stacks(host_.engine().world(), host_.engine().screen().portrait());
  expect_same_drawing(frame, engine::lay_out(host_.engine().world(), host_.engine().screen(), 1e9,
                                             engine::Elements::Skipped));
  expect_same_places(frame, engine::lay_out(host_.engine().world(), host_.engine().screen(), 1e9,
                                            engine::Elements::Placed));

  // The picture of the state, for a person to look at.
  if (auto* r = kDrawStates ? offscreen(nullptr) : nullptr) {
    r->resize(c.size.w, c.size.h);
    r->frame().render(host_.engine().world());
    const auto pixels = r->frame().pixels();
    fs::create_directories("frontend-shots/states");
    const std::string path = "frontend-shots/states/" + std::string(c.state->name) + "_" +
                             std::to_string(c.size.w) + "x" + std::to_string(c.size.h) + "_" +
                             c.lang + ".png";
    EXPECT_TRUE(sdl::write_png(path, c.size.w, c.size.h, pixels, nullptr)) << path;
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> out;
  for (const auto& lang : scenes::languages())
    for (const auto& s : kStates)
      for (const auto& size : kSizes) out.push_back({&s, size, lang.code});
  return out;
}

INSTANTIATE_TEST_SUITE_P(States, Layout, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.state->name) + "_" +
                                  std::to_string(i.param.size.w) + "x" +
                                  std::to_string(i.param.size.h) + "_" + i.param.lang;
                         });

}  // namespace
}  // namespace manja::frontend_testing
