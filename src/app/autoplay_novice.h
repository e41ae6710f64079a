#pragma once
// The novice: plays the gameplay scene from what is on screen alone (see autoplay_eyes.h),
// the way a new player does. It lets string out while no opponent string glows, steers its
// kite across the nearest glowing string and back, a little longer each pass, and taps at
// a person's pace once the tap button lights up. It glances at the screen a few times a
// second, acts on what it saw a reaction time ago, and its aim is rough.
#include <cstdint>
#include <deque>
#include <random>
#include <utility>

#include "app/autoplay_eyes.h"
#include "engine/object.h"

namespace manja::engine {
class Joystick;
class Button;
}  // namespace manja::engine

namespace manja::app {

// How fast the novice is: the delay before it acts on what it sees, and its tapping speed.
struct NovicePace {
  static constexpr float kMaxReact = 5;
  static constexpr float kMinTapRate = 0.5f, kMaxTapRate = 30;
  float react = 0.25f;
  float taps_per_second = 6;
};

class NovicePlayer {
 public:
  NovicePlayer(engine::Color own_colour, uint64_t seed, NovicePace pace = {});

  // A new level: controls are found again, plans dropped.
  void begin_level();
  // One frame of play at game time `now`.
  void act(double now);
  // Lets go of everything (the level is over).
  void let_go();

 private:
  bool find_controls();
  void hold(engine::Button* button, bool down);
  void steer(engine::Vec2 direction);
  void tap(double now);
  void glance(const Sight& sight, double now);
  double uniform(double lo, double hi);
  // What was on screen a reaction time ago (the oldest sight when the level is younger).
  const Sight& seen_before(double now);

  engine::Color own_colour_;
  NovicePace pace_;
  std::deque<std::pair<double, Sight>> sights_;  // newest last
  engine::Vec2 last_own_{0, 0};                  // where the own kite was last seen
  std::mt19937_64 rng_;
  engine::Ref<engine::Joystick> stick_;
  engine::Ref<engine::Button> pull_, loosen_, tap_button_;

  double next_glance_ = 0;
  engine::Vec2 steering_{0, 0};
  double loosen_until_ = -1;
  // Sweeping across a string: the side of it the kite was on, and until when to carry on
  // past it before turning back.
  int side_ = 0;
  int passes_ = 0;  // crossings without a fight since the last one
  double overshoot_until_ = -1;
  engine::Vec2 overshoot_dir_{0, 0};
  // Tapping once the button was seen lit.
  double next_tap_ = -1;
};

}  // namespace manja::app
