// The fight as a player's eye meets it: every level at four window shapes, the kite steered
// hard to each side at the shortest and the longest string, and every few frames the own
// kite inside the room the interface leaves, clear of every control and label, drawn neither
// too small nor too large, no cue over it, with an opponent or a marker in sight, no marker
// under a control, and the view never swinging round (which swaps the markers' sides). The
// rectangles are the console's `prop OBJ screenrect` and `ui` ones.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/drawn_bounds.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/view_room.h"
#include "fight/ai_kite.h"
#include "fight/ai_spawing.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "fight_scene.h"

namespace manja::fight::testing {
namespace {

using engine::Rect;
using engine::Vec2;

struct Window {
  int width, height;
};

struct Faults {
  int samples = 0;
  int kite_outside_room = 0, kite_under_interface = 0, kite_too_small = 0, kite_too_large = 0;
  int nothing_in_sight = 0, marker_under_control = 0, cue_over_kite = 0, view_flipped = 0;
  // Not a fault on its own: where the kite and the opponents leave no other room, a cue may
  // lie over a control, or over a label (where neither text reads), for a moment; over one
  // look in a hundred it is one.
  int cue_over_press = 0, cue_over_label = 0;
  std::string first;
  int total() const {
    return kite_outside_room + kite_under_interface + kite_too_small + kite_too_large +
           nothing_in_sight + marker_under_control + cue_over_kite + view_flipped;
  }
  void note(int& count, const std::string& what) {
    ++count;
    if (first.empty()) first = what;
  }
};

bool inside(const Rect& inner, const Rect& outer, float slack = 1) {
  return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
         inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

// Overlapping by more than a pixel's rounding.
bool covers(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x - 1 && b.min.x < a.max.x - 1 && a.min.y < b.max.y - 1 &&
         b.min.y < a.max.y - 1;
}

std::string text(const Rect& r) {
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", r.min.x, r.min.y, r.size().x, r.size().y);
}

class FightView : public FightScene, public ::testing::WithParamInterface<std::tuple<int, Window>> {
 protected:
  void SetUp() override {
    const auto [level, window] = GetParam();
    level_ = level;
    host_.engine().screen().width = window.width;
    host_.engine().screen().height = window.height;
    enter_level(level_);
  }
  void TearDown() override {
    host_.engine().input().set_axis("Horizontal", 0);
    host_.engine().input().set_axis("Vertical", 0);
  }

  engine::Button* button(const char* name) { return get<engine::Button>(name); }

  // Plays on for `seconds`: taps through every engagement (so the level goes on), starts the
  // level again once it has ended, and looks every few frames.
  void play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (PlayArea::IS_Comp_Fail) {
        const bool pull = held_pull_, let_out = held_let_out_;
        enter_level(level_);
        had_forward_ = false;
        hold(pull, let_out);
      }
      if (Kite_Fly::Kite_Patch == 1 && i % 4 == 0)
        if (auto* tap = button("Patch_Button")) tap->click();
      frames(1);
      if (i % 6 == 0) look();
    }
  }
  void hold(bool pull, bool let_out) {
    held_pull_ = pull, held_let_out_ = let_out;
    auto set = [](engine::Button* b, bool down) {
      if (!b) return;
      if (down && !b->pressed()) b->press();
      if (!down && b->pressed()) b->release();
    };
    set(button("BT_Khech"), pull);
    set(button("BT_Dhil"), let_out);
  }
  void steer(float h, float v) {
    host_.engine().input().set_axis("Horizontal", h);
    host_.engine().input().set_axis("Vertical", v);
  }

  void look() {
    auto& world = host_.engine().world();
    const auto& screen = host_.engine().screen();
    if (engine::topmost_modal(world) || Kite_Fly::Cut_PlayerKite == 1) return;
    auto* kite = find("Player_Kite");
    if (!kite) return;
    ++faults_.samples;
    // The view turns smoothly: no half turn over the top, which swaps every marker's side.
    if (auto* cam = engine::Camera::main(world)) {
      const engine::Vec3 f = cam->transform()->forward();
      if (had_forward_ &&
          glm::degrees(std::acos(std::clamp(glm::dot(f, forward_), -1.0f, 1.0f))) > 45)
        faults_.note(faults_.view_flipped,
                     fmt::format("level {}: the view turned over 45 degrees in 0.1 s", level_));
      forward_ = f, had_forward_ = true;
    }
    const auto frame = engine::lay_out(world, screen);
    // What covers the view: every control and label but the cues and markers placed over it.
    std::vector<Rect> hud, controls, cues, presses, labels;
    for (const auto& e : frame.elements) {
      if (e.path.find("/Opponent_Markers") != std::string::npos) continue;
      if (e.path.ends_with("_Hint") || e.path.ends_with("/Tap_Cue")) {
        cues.push_back(e.rect);
        continue;
      }
      hud.push_back(e.rect);
      if (e.kind != "label") controls.push_back(e.rect);
      if (e.kind == "label" && !e.control) labels.push_back(e.rect);  // not a button's face
      if (e.kind == "button" || e.kind == "toggle" || e.kind == "slider" ||
          e.path.ends_with("/Joystick"))
        presses.push_back(e.rect);  // what a player presses or drags
    }
    auto any_under = [&](const std::vector<Rect>& under) {
      return std::any_of(cues.begin(), cues.end(), [&](const Rect& c) {
        return std::any_of(under.begin(), under.end(), [&](const Rect& u) { return covers(c, u); });
      });
    };
    if (any_under(presses)) ++faults_.cue_over_press;
    if (any_under(labels)) ++faults_.cue_over_label;
    const Rect window{{0, 0},
                      {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    // The fight area as the game reckons it (a joystick counts with all its knob can reach).
    const Rect room = engine::largest_free_rect(window, engine::covering_rects(frame));
    const std::string where = fmt::format("level {} {}x{} t={:.1f}s", level_, screen.width,
                                          screen.height, host_.engine().time().time);

    const auto own = engine::drawn_bounds(world, *kite, screen);
    if (!own) {
      faults_.note(faults_.kite_outside_room, where + ": own kite off screen");
    } else {
      if (!inside(*own, room))
        faults_.note(faults_.kite_outside_room,
                     where + ": own kite " + text(*own) + " outside room " + text(room));
      for (const auto& r : hud)
        if (covers(*own, r)) {
          faults_.note(faults_.kite_under_interface,
                       where + ": own kite " + text(*own) + " under " + text(r));
          break;
        }
      for (const auto& r : cues)
        if (covers(*own, r)) {
          faults_.note(faults_.cue_over_kite,
                       where + ": cue " + text(r) + " over own kite " + text(*own));
          break;
        }
      const float size = std::max(own->size().x, own->size().y);
      const float short_side = static_cast<float>(std::min(screen.width, screen.height));
      if (size < 24 * screen.dp() - 0.5f)
        faults_.note(faults_.kite_too_small, where + fmt::format(": own kite {:.0f} px", size));
      if (size > 0.3f * short_side + 0.5f)
        faults_.note(faults_.kite_too_large, where + fmt::format(": own kite {:.0f} px", size));
    }

    bool any_opponent = false, in_sight = false;
    for (auto* ai : world.find_objects_of_type<AI_Kite>()) {
      if (ai->Cut_AIKite == 1 || ai->game_object()->is_destroying() ||
          !ai->game_object()->active_in_hierarchy())
        continue;
      any_opponent = true;
      if (auto r = engine::drawn_bounds(world, *ai->game_object(), screen); r && covers(*r, room))
        in_sight = true;
    }
    bool marker_covered = false;
    for (const auto& e : frame.elements) {
      if (e.path.find("/Opponent_Marker/") == std::string::npos) continue;
      in_sight = true;
      for (const auto& c : controls)
        if (!marker_covered && covers(e.rect, c)) {
          marker_covered = true;
          faults_.note(faults_.marker_under_control,
                       where + ": marker " + text(e.rect) + " under " + text(c));
        }
    }
    if (any_opponent && !in_sight)
      faults_.note(faults_.nothing_in_sight, where + ": nothing in sight");
  }

  engine::Vec3 forward_{0, 0, 1};
  bool had_forward_ = false;
  int level_ = 1;
  bool held_pull_ = false, held_let_out_ = false;
  Faults faults_;
};

TEST_P(FightView, KiteFramedAndOpponentsInSightAtEveryExtreme) {
  const float sides[][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  // Khech to the shortest string, then every side; Dhil to the longest, then every side.
  hold(true, false);
  play(4);
  for (const auto& s : sides) steer(s[0], s[1]), play(2.5);
  steer(0, 0);
  hold(false, true);
  play(18);
  for (const auto& s : sides) steer(s[0], s[1]), play(2.5);
  steer(0, 0);
  hold(false, false);
  ASSERT_GT(faults_.samples, 100);
  EXPECT_LE(faults_.cue_over_press * 100, faults_.samples)
      << faults_.cue_over_press << " of " << faults_.samples << " looks with a cue over a control";
  EXPECT_LE(faults_.cue_over_label * 100, faults_.samples)
      << faults_.cue_over_label << " of " << faults_.samples << " looks with a cue over a label";
  EXPECT_EQ(faults_.total(), 0) << faults_.samples << " looks: kite outside the room "
                                << faults_.kite_outside_room << ", under the interface "
                                << faults_.kite_under_interface << ", too small "
                                << faults_.kite_too_small << ", too large "
                                << faults_.kite_too_large << "; nothing in sight "
                                << faults_.nothing_in_sight << "; marker under a control "
                                << faults_.marker_under_control << "; cue over the kite "
                                << faults_.cue_over_kite << "; first: " << faults_.first;
}

std::string name_of(const ::testing::TestParamInfo<std::tuple<int, Window>>& info) {
  const auto [level, w] = info.param;
  return fmt::format("level{}_{}x{}", level, w.width, w.height);
}

INSTANTIATE_TEST_SUITE_P(Levels, FightView,
                         ::testing::Combine(::testing::Range(1, 11),
                                            ::testing::Values(Window{1280, 720}, Window{720, 1280},
                                                              Window{2340, 1080},
                                                              Window{1080, 2340})),
                         name_of);

}  // namespace
}  // namespace manja::fight::testing
