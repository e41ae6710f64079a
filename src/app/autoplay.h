#pragma once
// The autoplay bot: plays levels headless through the inputs a player uses (the home play
// button, the joystick, the hold buttons and the length slider, the tap button, the result
// panels' buttons). It steers the kite so that its string crosses an opponent's, taps during
// engagements at a rate set by its skill, and reports each level's result. It is the demo,
// the soak test and the balance check of the game.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay_novice.h"
#include "app/game_host.h"
#include "engine/object.h"

namespace manja::fight {
class Kite_Fly;
}
namespace manja::engine {
class Joystick;
class Button;
}  // namespace manja::engine

namespace manja::app {

// The expert reads the game's own state and aims exactly; the novice plays from the screen
// alone (autoplay_novice.h), as a new player would.
enum class AutoplayStyle { Expert, Novice };

struct AutoplayOptions {
  int levels = 10;
  uint64_t seed = 0;
  std::optional<std::string> save_dir;
  float skill = 1;  // 0..1: how fast and how soon the expert taps
  AutoplayStyle style = AutoplayStyle::Expert;
  // Several runs from a fresh, unsaved game each, seeds seed, seed + 1, ...: one summary of
  // them all.
  int runs = 1;
  // The novice's pace: how long after seeing something it acts on it, and its taps a second.
  NovicePace pace;
  // The window the interface is laid out for and the novice sees.
  int width = 1280, height = 720;
};

struct LevelReport {
  int level = 0;
  bool won = false;
  int cuts = 0;
  int64_t coins = 0;  // wallet change over the level, cut coins and reward included
  int64_t stars = 0;
  double seconds = 0;                      // game time from the level's start to its result panel
  std::optional<double> first_engagement;  // game time from the start to the first one
};

// One line: "level 3  won   cuts 3  coins +412  stars +2  time 41.2 s  first fight 6.1 s".
std::string format_report(const LevelReport& r);

// Thrown out of a level when the game can no longer save: the bot must not play on as if
// its progress were kept. what() names the file and the reason.
class SaveFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a run that stops because saving failed tells the player: why, and what is kept.
std::string stopped_saying(const std::string& why);

// Over many levels: the median time to the first engagement (levels without one count as
// never, so more than half without one has no median) and the share of levels won.
struct LevelTotals {
  int won = 0, lost = 0;
  int64_t cuts = 0, coins = 0, stars = 0;
  double seconds = 0;
  std::vector<double> first_engagements;  // +infinity for a level without one
  void add(const LevelReport& r);
  std::optional<double> median_first_engagement() const;
  double won_share() const;
};

// The same totals kept per level number, for one line each: "level 3  median first fight
// 6.1 s  won 85 %" ("none" where more than half of its tries had no engagement).
class PerLevelTotals {
 public:
  void add(const LevelReport& r);
  std::vector<std::string> lines() const;

 private:
  std::vector<std::pair<int, LevelTotals>> levels_;  // by level, ascending
};

class AutoplayBot {
 public:
  AutoplayBot(GameHost& host, float skill, uint64_t seed,
              AutoplayStyle style = AutoplayStyle::Expert, NovicePace pace = {});

  // Goes from wherever the game is into the gameplay scene, plays one level to its result
  // and leaves through the result panel. Nothing when no result came within the time limit;
  // SaveFailed when saving fails on the way.
  std::optional<LevelReport> play_level(double max_game_seconds = 900);
  // Called after every frame the bot plays (tests watch the game through it).
  void set_frame_observer(std::function<void()> observer) { observer_ = std::move(observer); }

 private:
  bool enter_level();
  void steer();
  void tap();
  void leave(bool won);
  void frame();
  double game_time() const;

  GameHost& host_;
  float skill_;
  std::unique_ptr<NovicePlayer> novice_;
  std::function<void()> observer_;
  std::mt19937_64 rng_;
  double next_tap_ = -1;
  float last_length_ = 0;
  // What a player keeps their eyes on during a level, found again after each scene load.
  struct Controls {
    engine::Ref<fight::Kite_Fly> kite;
    engine::Ref<engine::Joystick> stick;
    engine::Ref<engine::Button> pull;
    engine::Ref<engine::Button> loosen;
  } controls_;
  bool find_controls();
};

// The `manja autoplay` command's body. Exit status 0 when every level ended with a result.
int run_autoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace manja::app
