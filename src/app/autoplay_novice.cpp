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

// How often a person looks again at the screen, and how rough their aim and tapping are.
constexpr double kGlanceMin = 0.15, kGlanceMax = 0.3;
constexpr double kTapJitter = 0.2;  // each tap interval is off by up to this share
constexpr double kAimNoiseDegrees = 15;
// How long to carry on past a string before coming back, and the extra string let out after
// each pass that did not catch.
constexpr double kOvershootMin = 0.5, kOvershootMax = 1.0;
constexpr double kOvershootGrowth = 0.3, kOvershootCap = 2.5;
constexpr double kLoosenPerPass = 0.25;
// The lower part of a string runs among the rooftops; the novice aims past the first stretch
// of it that it sees.
constexpr float kAimFrom = 0.3f;

engine::GameObject* shown(std::string_view name) {
  return engine::world().find(name);  // the first shown of that name, with no list made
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

NovicePlayer::NovicePlayer(engine::Color own_colour, uint64_t seed, NovicePace pace)
    : own_colour_(own_colour), pace_(pace), rng_(seed ^ 0x6e6f76ULL) {}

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
  next_tap_ = -1;
  sights_.clear();
}

const Sight& NovicePlayer::seen_before(double now) {
  // Keep the newest sight that is at least a reaction old, and all after it.
  while (sights_.size() > 1 && sights_[1].first <= now - pace_.react) sights_.pop_front();
  return sights_.front().second;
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
  sights_.emplace_back(now, look(engine::world(), own_colour_));
  const Sight& sight = seen_before(now);
  if (sight.tap_live) {
    passes_ = 0;
    tap(now);
    return;
  }
  next_tap_ = -1;
  hold(loosen_.get(), now < loosen_until_);
  if (now >= next_glance_) {
    next_glance_ = now + uniform(kGlanceMin, kGlanceMax);
    glance(sight, now);
  }
  steer(steering_);
}

void NovicePlayer::tap(double now) {
  // The joystick does nothing in an engagement; a player's thumbs go to the tap button. The
  // reaction is already in the sight: the button was seen lit a reaction time ago.
  steer({0, 0});
  hold(loosen_.get(), false);
  if (next_tap_ >= 0 && now < next_tap_) return;
  if (auto* b = tap_button_.get()) b->click();
  next_tap_ = now + uniform(1 - kTapJitter, 1 + kTapJitter) / pace_.taps_per_second;
}

void NovicePlayer::glance(const Sight& sight, double now) {
  // Where the kite is, as far as the eye can tell; a kite never seen this level is where
  // it starts, in the middle.
  const Vec2 centre{sight.aspect / 2, 0.5f};
  if (const auto seen = sight.own_kite())
    last_own_ = *seen;
  else if (last_own_ == Vec2{0, 0})
    last_own_ = centre;
  const Vec2 kite = last_own_;

  // The string to go for: the nearest glowing one seen, else the nearest of all; the point
  // on it nearest the kite, on its upper part.
  const SeenString* target = nullptr;
  const SeenPiece* piece = nullptr;
  Vec2 aim{0, 0};
  float best = std::numeric_limits<float>::max();
  for (bool want_glow : {true, false}) {
    for (const auto& s : sight.opponents) {
      if (s.glowing != want_glow) continue;
      for (size_t i = 0; i < s.pieces.size(); ++i) {
        const auto& seen = s.pieces[i];
        const Vec2 a = i == 0 ? seen.a + (seen.b - seen.a) * kAimFrom : seen.a, ab = seen.b - a;
        const float len2 = glm::dot(ab, ab);
        const float t = len2 > 0 ? std::clamp(glm::dot(kite - a, ab) / len2, 0.0f, 1.0f) : 0;
        const Vec2 p = a + ab * t;
        const float d = glm::length(p - kite);
        if (d < best) best = d, target = &s, piece = &seen, aim = p;
      }
      if (s.pieces.empty() && s.kite) {
        const float d = glm::length(*s.kite - kite);
        if (d < best) best = d, target = &s, piece = nullptr, aim = *s.kite;
      }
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

  // Which side of the string the kite is on, by the stretch of it being aimed at.
  const Vec2 from = piece ? piece->a : aim;
  const Vec2 along = piece ? piece->b - piece->a : Vec2{0, 1};
  const int side = cross(along, kite - from) >= 0 ? 1 : -1;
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
