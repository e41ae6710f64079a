// Where the fights are: an opponent is in view soon after a level starts and after a cut, in
// every window shape; two opponent strings can meet the player's string together only from
// level 5 on and never in a level's first fight; and the loss panel says why a kite was cut.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/transform.h"
#include "engine/ui/text.h"
#include "fight/ai_kite.h"
#include "fight/ai_spawing.h"
#include "fight/detect_patch.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "fight_scene.h"
#include "scenes/catalogue.h"

namespace manja::fight::testing {
namespace {

using engine::Vec3;

struct Window {
  int width, height;
};
constexpr Window kWindows[] = {{1280, 720}, {720, 1280}, {2340, 1080}, {1080, 2340}};

class FightsInView : public FightScene {
 protected:
  void size(Window w) {
    host_.engine().screen().width = w.width;
    host_.engine().screen().height = w.height;
  }
  std::vector<AI_Kite*> flying() {
    std::vector<AI_Kite*> out;
    for (auto* ai : host_.engine().world().find_objects_of_type<AI_Kite>())
      if (ai->Cut_AIKite == 0 && ai->game_object()->active_in_hierarchy() &&
          !ai->game_object()->is_destroying())
        out.push_back(ai);
    return out;
  }
  Kite_Fly* kite() { return host_.engine().world().find_object_of_type<Kite_Fly>(); }
  Detect_Patch* patch() { return host_.engine().world().find_object_of_type<Detect_Patch>(); }
  // An opponent kite drawn inside the view, a little in from its edges.
  bool opponent_in_view() {
    auto* cam = engine::Camera::main();
    for (auto* ai : flying()) {
      const auto v = cam->viewport_position(ai->transform()->position());
      if (v.in_front && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f) return true;
    }
    return false;
  }
  // Puts the player's kite just past `ai`'s string, on the line from the hand through a point
  // 60 % up that string (where a player steers across it), and lets the string out to match,
  // as a player would: the next frame's contact starts a fight with that opponent.
  void cross(AI_Kite& ai) {
    auto* k = kite();
    const Vec3 hand = k->StartPOS->position();
    const Vec3 from = ai.StartPOS->position();
    const Vec3 on = from + (ai.transform()->position() - from) * 0.6f;
    const Vec3 past = hand + (on - hand) * (1 + 2 / glm::length(on - hand));
    k->transform()->set_position(past);
    k->KiteFly_Slider->set_value(glm::length(past - hand) * Kite_Fly::kLengthPerUnit);
  }
  void tap(int n) {
    for (int i = 0; i < n; ++i) patch()->Patch_Button();
  }
};

TEST_F(FightsInView, AnOpponentIsInViewWithin3sOfTheStartAndOfACut) {
  for (int level = 1; level <= 10; ++level)
    for (const Window w : kWindows)
      for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(w.width) + "x" +
                     std::to_string(w.height) + ", cutting opponent " + std::to_string(which));
        size(w);
        enter_level(level);
        wait(3);
        EXPECT_TRUE(opponent_in_view()) << "nothing in view 3 s after the start";
        auto opponents = flying();
        ASSERT_EQ(opponents.size(), 3u);
        // Left to right, so `which` picks one.
        std::sort(opponents.begin(), opponents.end(), [](AI_Kite* a, AI_Kite* b) {
          return a->StartPOS->position().x < b->StartPOS->position().x;
        });
        cross(*opponents[which]);
        frames(2);
        ASSERT_EQ(Kite_Fly::Kite_Patch, 1) << "no fight";
        tap(5);
        wait(1.8);
        ASSERT_EQ(PlayArea::Cut_Kites, 1);
        wait(3 - 0.2);
        EXPECT_TRUE(opponent_in_view()) << "nothing in view 3 s after the cut";
      }
}

// Each opponent string keeps to the upright plane through its hand along its kite's
// heading, and is never longer than an opponent lets it out: its ground track is a segment.
// Two such strings can both touch one straight string from the player's hand only if no
// upright plane through that hand keeps their tracks apart.
struct Track {
  engine::Vec2 from, to;  // ground (x, z)
};
Track track_of(const AI_Kite& ai) {
  const Vec3 a = ai.StartPOS->position(), b = ai.transform()->position();
  const engine::Vec2 from{a.x, a.z};
  const engine::Vec2 heading = glm::normalize(engine::Vec2{b.x - a.x, b.z - a.z});
  return {from, from + heading * (AI_Kite::kMaxLength / Kite_Fly::kLengthPerUnit)};
}
float cross2(engine::Vec2 a, engine::Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
// Some line through `hand` has the two tracks wholly on either side, `margin` away.
bool kept_apart(engine::Vec2 hand, Track a, Track b, float margin) {
  for (int i = 0; i < 720; ++i) {
    const float r = glm::radians(i * 0.25f);
    const engine::Vec2 d{std::cos(r), std::sin(r)};
    auto side = [&](Track t) {
      const float s = cross2(d, t.from - hand), e = cross2(d, t.to - hand);
      if (s > margin && e > margin) return 1;
      if (s < -margin && e < -margin) return -1;
      return 0;
    };
    const int sa = side(a), sb = side(b);
    if (sa != 0 && sb != 0 && sa != sb) return true;
  }
  return false;
}

TEST_F(FightsInView, TwoStringsMeetTheOwnTogetherOnlyFromLevel5AndNotInTheFirstFight) {
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    enter_level(level);
    wait(2);
    const Vec3 h = kite()->StartPOS->position();
    const engine::Vec2 hand{h.x, h.z};
    auto all_apart = [&] {
      const auto o = flying();
      for (size_t i = 0; i < o.size(); ++i)
        for (size_t j = i + 1; j < o.size(); ++j)
          if (!kept_apart(hand, track_of(*o[i]), track_of(*o[j]), 1)) return false;
      return true;
    };
    // The first fight: whatever the player does, one string at a time.
    EXPECT_TRUE(all_apart()) << "two strings could meet the player's in the first fight";
    cross(*flying().front());
    frames(2);
    tap(5);
    wait(3);
    ASSERT_EQ(PlayArea::Cut_Kites, 1);
    const bool together_possible = !all_apart();

    EXPECT_EQ(together_possible, level >= scenes::catalogue::kCrossingFromLevel)
        << "after the first cut";
  }
}

class LossReason : public FightsInView {
 protected:
  std::string reason() {
    auto* t = get<engine::Text>("Loss_Reason_TXT");
    return t ? t->text() : "(no reason line)";
  }
  // Plays a level-3 fight with `taps`, crossing a second string after `taps` when asked.
  std::string lose(int taps, bool second_string) {
    enter_level(3);
    wait(1.5);
    auto opponents = flying();
    EXPECT_GE(opponents.size(), 2u);
    cross(*opponents[0]);
    frames(2);
    EXPECT_EQ(Kite_Fly::Kite_Patch, 1);
    tap(taps);
    if (second_string) {
      wait(0.5);
      cross(*opponents[1]);
    }
    wait(2 + 2.5);
    EXPECT_EQ(Kite_Fly::Cut_PlayerKite, 1);
    EXPECT_NE(find("GameOver_Can"), nullptr);
    return reason();
  }
};

TEST_F(LossReason, TheLossPanelSaysWhyTheKiteWasCut) {
  EXPECT_EQ(lose(0, false), "Out-tapped: 0 of 4 taps in time");
  EXPECT_EQ(lose(3, false), "Out-tapped: 3 of 4 taps in time");
  // Four taps would have won it; the second string started the count again.
  EXPECT_EQ(lose(4, true), "A second string crossed and reset your taps");
}

// The thin strings shift against each other in a fight: the same string touched again is
// the same fight, its count kept.
TEST_F(LossReason, TheSameStringTouchedAgainKeepsTheCount) {
  enter_level(3);
  wait(1.5);
  AI_Kite& opponent = *flying().front();
  cross(opponent);
  frames(2);
  tap(4);
  const Vec3 at = kite()->transform()->position();
  kite()->transform()->set_position(kite()->StartPOS->position() + Vec3{0, 12, 0});
  frames(2);
  kite()->transform()->set_position(at);
  frames(2);
  wait(2);
  EXPECT_EQ(PlayArea::Cut_Kites, 1);
  EXPECT_EQ(opponent.Cut_AIKite, 1);
  EXPECT_EQ(Kite_Fly::Cut_PlayerKite, 0);
  EXPECT_EQ(patch()->loss().cause, Detect_Patch::Loss::Cause::None);
}

}  // namespace
}  // namespace manja::fight::testing
