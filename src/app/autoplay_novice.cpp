#include "app/autoplay_novice.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/world.h"

namespace manja::app {

namespace {

using engine::Vec2;

// A person's pace: glances at the screen, reaction to the lit tap button, taps a second.
constexpr double kGlanceMin = 0.15, kGlanceMax = 0.3;
constexpr double kReactMin = 0.3, kReactMax = 0.7;
constexpr double kTapsPerSecond = 4.5;
constexpr double kAimNoiseDegrees = 15;
// How long to carry on past a string before coming back, and the extra string let out after
// each pass that did not catch.
constexpr double kOvershootMin = 0.5, kOvershootMax = 1.0;
constexpr double kOvershootGrowth = 0.3, kOvershootCap = 2.5;
constexpr double kLoosenPerPass = 0.25;
// The lower part of a string runs among the rooftops; the novice aims at the upper part.
constexpr float kAimFrom = 0.3f;

engine::GameObject* shown(std::string_view name) {
  for (auto* obj : engine::world().find_all(name))
    if (obj->active_in_hierarchy()) return obj;
  return nullptr;
}

engine::Button* shown_button(std::string_view name) {
  auto* obj = shown(name);
  return obj ? obj->get_component<engine::Button>() : nullptr;
}

float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 rotate(Vec2 v, float degrees) {
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

NovicePlayer::NovicePlayer(engine::Color own_colour, uint64_t seed)
    : own_colour_(own_colour), rng_(seed ^ 0x6e6f76ULL) {}

double NovicePlayer::uniform(double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

void NovicePlayer::begin_level() {
  stick_ = {};
  pull_ = loosen_ = tap_button_ = {};
  next_glance_ = 0;
  steering_ = {0, 0};
  loosen_until_ = -1;
  side_ = 0;
  passes_ = 0;
  overshoot_until_ = -1;
  live_since_ = next_tap_ = -1;
}

bool NovicePlayer::find_controls() {
  if (stick_ && pull_ && loosen_ && tap_button_) return true;
  stick_ = engine::world().find_object_of_type<engine::Joystick>();
  pull_ = shown_button("BT_Khech");
  loosen_ = shown_button("BT_Dhil");
  tap_button_ = shown_button("Patch_Button");
  return stick_ && pull_ && loosen_ && tap_button_;
}

void NovicePlayer::hold(engine::Button* button, bool down) {
  if (!button || button->pressed() == down) return;
  if (down)
    button->press();
  else
    button->release();
}

void NovicePlayer::steer(Vec2 direction) {
  steering_ = direction;
  if (auto* s = stick_.get()) s->deflect(direction);
}

void NovicePlayer::let_go() {
  steer({0, 0});
  hold(pull_.get(), false);
  hold(loosen_.get(), false);
}

void NovicePlayer::act(double now) {
  if (!find_controls()) return;
  const Sight sight = look(engine::world(), own_colour_);
  if (sight.tap_live) {
    passes_ = 0;
    tap(sight, now);
    return;
  }
  live_since_ = next_tap_ = -1;
  hold(loosen_.get(), now < loosen_until_);
  if (now >= next_glance_) {
    next_glance_ = now + uniform(kGlanceMin, kGlanceMax);
    glance(sight, now);
  }
  steer(steering_);
}

void NovicePlayer::tap(const Sight&, double now) {
  // The joystick does nothing in an engagement; a player's thumbs go to the tap button.
  steer({0, 0});
  hold(loosen_.get(), false);
  if (live_since_ < 0) {
    live_since_ = now;
    next_tap_ = now + uniform(kReactMin, kReactMax);
  }
  if (now < next_tap_) return;
  if (auto* b = tap_button_.get()) b->click();
  next_tap_ = now + uniform(0.6, 1.4) / kTapsPerSecond;
}

void NovicePlayer::glance(const Sight& sight, double now) {
  if (!sight.has_own || !sight.own.in_front) {
    steering_ = {0, 0};
    return;
  }
  const Vec2 kite = sight.own.kite;
  const Vec2 centre{sight.aspect / 2, 0.5f};

  // The string to go for: the nearest glowing one on screen, else the nearest of all.
  const SeenString* target = nullptr;
  Vec2 aim{0, 0};
  float best = std::numeric_limits<float>::max();
  for (bool want_glow : {true, false}) {
    for (const auto& s : sight.opponents) {
      if (!s.in_front || s.glowing != want_glow) continue;
      const Vec2 a = s.hand + (s.kite - s.hand) * kAimFrom, ab = s.kite - a;
      const float len2 = glm::dot(ab, ab);
      const float t = len2 > 0 ? std::clamp(glm::dot(kite - a, ab) / len2, 0.0f, 1.0f) : 0;
      const Vec2 p = a + ab * t;
      const float d = glm::length(p - kite);
      if (d < best) best = d, target = &s, aim = p;
    }
    if (target) break;
  }

  if (!target) {
    // Nothing in sight: let string out and head for an edge marker, or wait.
    loosen_until_ = now + 0.3;
    side_ = 0;
    if (!sight.markers.empty()) {
      Vec2 m = sight.markers.front();
      for (const auto& c : sight.markers)
        if (glm::length(c - kite) < glm::length(m - kite)) m = c;
      steering_ = glm::normalize(m - centre);
    } else {
      steering_ = {0, 0};
    }
    return;
  }
  // Not within reach yet: more string, while closing in on it.
  if (!target->glowing) loosen_until_ = now + 0.3;

  const Vec2 along = target->kite - target->hand;
  const int side = cross(along, kite - target->hand) >= 0 ? 1 : -1;
  if (side_ != 0 && side != side_) {
    // Crossed it on screen without a fight: it passed in front of or behind the string.
    // Carry on a moment, then come back with a little more string.
    ++passes_;
    overshoot_until_ = now + uniform(kOvershootMin, kOvershootMax) +
                       std::min(kOvershootGrowth * passes_, kOvershootCap);
    overshoot_dir_ = steering_;
    loosen_until_ = now + kLoosenPerPass;
  }
  side_ = side;
  if (now < overshoot_until_ && glm::length(overshoot_dir_) > 0) {
    steering_ = overshoot_dir_;
    return;
  }
  const Vec2 to = aim - kite;
  if (glm::length(to) < 1e-4f) return;
  steering_ =
      rotate(glm::normalize(to), static_cast<float>(uniform(-kAimNoiseDegrees, kAimNoiseDegrees)));
}

}  // namespace manja::app
