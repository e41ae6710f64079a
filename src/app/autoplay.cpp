/*
 * Plays levels by stepping the game host frame by frame and working the game's own controls, then
 * turns the outcomes into printed reports and totals. run_autoplay sets up one host, or a new
 * in-memory one for each of several runs, and play_levels has one bot play its levels on it in
 * turn. A level goes through enter_level, a loop that steers, taps or lets go once a frame, a
 * short wait for the result to settle, and leave. A failed step surfaces in frame() as SaveFailed,
 * which passes through the bot and is caught in play_levels. next_tap_ and last_length_ carry the
 * expert's state between frames, so play_level resets them first.
 */
#include "app/autoplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "fight/ai_kite.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "platform/pref_backend.h"
#include "platform/printable.h"
#include "scenes/scene_registry.h"
#include "scenes/zp_kite_fly_parts.h"
#include "state/pref_keys.h"

namespace manja::app {

using platform::printable;

namespace {

using engine::Vec2;
using engine::Vec3;

// The shown object of that name, as a player sees it.
engine::GameObject* shown(std::string_view name) {
  return engine::world().find(name);  // the first shown of that name, with no list made
}

// False when nothing of that name is shown, it has no Button, or the button refuses the click. The
// callers here ignore the answer and simply try again on a later frame.
bool click(std::string_view name) {
  auto* obj = shown(name);
  auto* button = obj ? obj->get_component<engine::Button>() : nullptr;
  return button && button->click();
}

// The point of an opponent's string the bot aims its own string through.
constexpr float kAimAlongString = 0.6f;
// How far past that point the bot lets its string out, in scene units.
constexpr float kOvershoot = 4;
constexpr float kSteerDeadZone = 0.003f;
constexpr double kEnterTimeLimit = 60;
constexpr double kLookAtHome = 0.5;
constexpr double kLeaveTimeLimit = 30;
// The result panel's interstitial step comes 1 s after it; leave only after that.
constexpr double kResultSettle = 1.5;

}  // namespace

std::string format_report(const LevelReport& r) {
  const std::string first =
      r.first_engagement ? fmt::format("{:.1f} s", *r.first_engagement) : std::string("none");
  return fmt::format(
      "level {:<3} {:<5} cuts {:<3} coins {:+6}  stars {:+3}  time {:.1f} s  first fight {}",
      r.level, r.won ? "won" : "lost", r.cuts, r.coins, r.stars, r.seconds, first);
}

// A level without an engagement is stored as +infinity rather than skipped, so it still counts in
// the median and sorts after the real times.
void LevelTotals::add(const LevelReport& r) {
  (r.won ? won : lost) += 1;
  cuts += r.cuts;
  coins += r.coins;
  stars += r.stars;
  seconds += r.seconds;
  first_engagements.push_back(r.first_engagement.value_or(std::numeric_limits<double>::infinity()));
}

// Sorts a copy, so the stored order stays as played. Times of 4, 6 and none give 6. Times of 4 and
// none average to infinity and give no median, so with an even count, half of the levels without a
// fight is already enough for that.
std::optional<double> LevelTotals::median_first_engagement() const {
  if (first_engagements.empty()) return std::nullopt;
  auto v = first_engagements;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  if (!std::isfinite(m)) return std::nullopt;
  return m;
}

double LevelTotals::won_share() const {
  const int n = won + lost;
  return n ? static_cast<double>(won) / n : 0;
}

void PerLevelTotals::add(const LevelReport& r) {
  auto at = std::lower_bound(levels_.begin(), levels_.end(), r.level,
                             [](const auto& entry, int level) { return entry.first < level; });
  // lower_bound gives the first entry not below r.level, so inserting there keeps the list
  // ascending without duplicates: with levels 1 and 4 stored, level 3 goes in before 4. The
  // iterator must be taken from insert, which may move the storage.
  if (at == levels_.end() || at->first != r.level) at = levels_.insert(at, {r.level, {}});
  at->second.add(r);
}

std::vector<std::string> PerLevelTotals::lines() const {
  std::vector<std::string> out;
  for (const auto& [level, t] : levels_) {
    const auto median = t.median_first_engagement();
    out.push_back(fmt::format("level {}  median first fight {}  won {:.0f} %", level,
                              median ? fmt::format("{:.1f} s", *median) : std::string("none"),
                              t.won_share() * 100));
  }
  return out;
}

// Skill is clamped to 0..1 because tap() computes its delay and rate from it. The novice gets the
// plain seed and mixes in a constant of its own, so the two generators start differently but both
// repeat for the same seed.
AutoplayBot::AutoplayBot(GameHost& host, float skill, uint64_t seed, AutoplayStyle style,
                         NovicePace pace)
    : host_(host), skill_(std::clamp(skill, 0.0f, 1.0f)), rng_(seed ^ 0x626f74ULL) {
  if (style == AutoplayStyle::Novice)
    novice_ = std::make_unique<NovicePlayer>(scenes::kite_fly::player_string_colours().front(),
                                             seed, pace);
}

double AutoplayBot::game_time() const {
  return host_.engine().time().time;
}

// Throws before the observer runs, so an observer never sees a frame whose step failed.
void AutoplayBot::frame() {
  if (!host_.step()) throw SaveFailed(host_.save_error());
  if (observer_) observer_();
}

// Waits in game time, not real time, for at most kEnterTimeLimit. In scenes other than home it
// only lets frames pass; if the gameplay scene is already active the loop is skipped and just the
// one extra frame is played.
bool AutoplayBot::enter_level() {
  auto& scenes = host_.engine().scenes();
  const double until = game_time() + kEnterTimeLimit;
  double home_since = -1;
  while (scenes.active_scene() != scenes::kKiteFlyScene && game_time() < until) {
    // A player looks at the home screen a moment before pressing play; it also lets the
    // home screen run its start-up (first-run set-up included).
    if (scenes.active_scene() == scenes::kHomeScene) {
      if (home_since < 0) home_since = game_time();
      // Clicked again on each later frame until the scene changes, so a click that has no effect
      // yet is not fatal.
      if (game_time() - home_since > kLookAtHome) click("BT_PlayClick");
    } else {
      home_since = -1;
    }
    frame();
  }
  if (scenes.active_scene() != scenes::kKiteFlyScene) return false;
  frame();  // the level controller and the kite take their first frame
  return true;
}

// Keeps the found controls while all four references still hold, and searches for all of them
// again as soon as one is gone. False means that this frame goes by without steering.
bool AutoplayBot::find_controls() {
  auto& c = controls_;
  if (c.kite && c.stick && c.pull && c.loosen) return true;
  auto& world = engine::world();
  auto button = [](std::string_view name) -> engine::Button* {
    auto* obj = shown(name);
    return obj ? obj->get_component<engine::Button>() : nullptr;
  };
  c.kite = world.find_object_of_type<fight::Kite_Fly>();
  c.stick = world.find_object_of_type<engine::Joystick>();
  c.pull = button("BT_Khech");
  c.loosen = button("BT_Dhil");
  return c.kite && c.stick && c.pull && c.loosen;
}

// One frame of expert steering: picks a point on an opponent's string, deflects the stick towards
// it and sets the string length to reach past it. Directions are unit vectors from the player's
// hand, so distance plays no part in choosing the target, only in the length.
void AutoplayBot::steer() {
  auto& world = engine::world();
  if (!find_controls()) return;
  auto* kite = controls_.kite.get();
  auto* stick = controls_.stick.get();
  if (!kite->StartPOS || !kite->Cam) return;
  const Vec3 hand = kite->StartPOS->position();
  const Vec3 now = glm::normalize(kite->transform()->position() - hand);

  // Aim at the opponent string needing the smallest turn.
  float best = 1e9f;
  Vec3 aim{0, 0, 0};
  for (auto* ai : world.find_objects_of_type<fight::AI_Kite>()) {
    // Cut kites are no targets, and without StartPOS the string has no hand end to measure from.
    if (ai->Cut_AIKite == 1 || !ai->StartPOS) continue;
    const Vec3 from = ai->StartPOS->position();
    const Vec3 point = from + (ai->transform()->position() - from) * kAimAlongString;
    const float turn = glm::length(glm::normalize(point - hand) - now);
    if (turn < best) best = turn, aim = point;
  }
  // Two unit vectors differ by at most 2, so a value this large means that no string qualified and
  // aim is unset.
  if (best > 1e8f) {
    stick->release();
    return;
  }

  const Vec3 error = glm::normalize(aim - hand) - now;
  // Projects the error onto the camera's axes, since the stick works in screen directions; the
  // part along the view is dropped.
  const Vec2 screen{glm::dot(error, kite->Cam->right()), glm::dot(error, kite->Cam->up())};
  if (glm::length(screen) < kSteerDeadZone)
    stick->release();
  else
    stick->deflect(glm::normalize(screen));

  auto* slider = kite->KiteFly_Slider.get();
  // The length covers the distance from hand to aim point plus kOvershoot, converted to slider
  // units and kept within the slider's range.
  const float want =
      std::clamp((glm::length(aim - hand) + kOvershoot) * fight::Kite_Fly::kLengthPerUnit,
                 slider->min_value(), slider->max_value());
  if (slider->usable()) slider->set_value(want);
  // A change of mind about the length shows on the hold buttons for a frame, as a thumb would.
  auto* pull = controls_.pull.get();
  auto* loosen = controls_.loosen.get();
  for (auto* b : {pull, loosen})
    if (b->pressed()) b->release();
  // last_length_ moves only when a button is pressed, so small changes add up until they pass 40.
  // From 200, a wish of 170 does nothing, but 155 presses pull and becomes the new reference.
  if (std::abs(want - last_length_) > 40) {
    (want < last_length_ ? pull : loosen)->press();
    last_length_ = want;
  }
}

// Called once a frame during an engagement, so it taps at most once a frame. The first call only
// sets a reaction delay: 0.105 to 0.195 s at skill 1, 0.42 to 0.78 s at skill 0. After that the
// average rate is about 8 taps a second at skill 1 and 1 at skill 0, less if frames are long.
void AutoplayBot::tap() {
  const double t = game_time();
  std::uniform_real_distribution<double> jitter(0.7, 1.3);
  if (next_tap_ < 0) next_tap_ = t + (0.15 + (1 - skill_) * 0.45) * jitter(rng_);
  if (t < next_tap_) return;
  click("Patch_Button");
  const double per_second = 1.0 + 7.0 * skill_;
  next_tap_ = t + jitter(rng_) / per_second;
}

void AutoplayBot::leave(bool won) {
  auto& scenes = host_.engine().scenes();
  const double until = game_time() + kLeaveTimeLimit;
  while (scenes.active_scene() == scenes::kKiteFlyScene && game_time() < until) {
    // The rating dialog is dismissed first, then the panel button is tried in the same frame.
    if (shown("Rate_Dialog")) click("Rate_Later");
    click(won ? "BT_Next" : "BT_Restart");
    frame();
  }
}

std::optional<LevelReport> AutoplayBot::play_level(double max_game_seconds) {
  if (!enter_level()) return std::nullopt;
  auto& prefs = host_.prefs();
  LevelReport r;
  r.level = prefs.get_int(state::kMLevelNo);
  // Balances before the level; the report holds the differences from these.
  const int64_t coins = prefs.get_int(state::kMTotalCoins);
  const int64_t stars = prefs.get_int(state::kMTotalStar);
  const double start = game_time();
  last_length_ = 0;
  next_tap_ = -1;
  if (novice_) novice_->begin_level();

  // A Ref, not an address: a scene change mid-level (a skip reward) takes the joystick away.
  engine::Ref<engine::Joystick> stick = engine::world().find_object_of_type<engine::Joystick>();
  auto result_shown = [] {
    if (shown("LevelUP_Can")) return 1;
    if (shown("GameOver_Can")) return -1;
    return 0;
  };
  while (!result_shown()) {
    if (game_time() - start > max_game_seconds) return std::nullopt;
    // Measured from the game's state; the novice itself only sees the screen.
    if (!r.first_engagement && fight::Kite_Fly::Kite_Patch == 1)
      r.first_engagement = game_time() - start;
    if (novice_) {
      // Once the level is failed, the controls are only let go while frames run on until the
      // result panel shows.
      if (fight::PlayArea::IS_Comp_Fail)
        novice_->let_go();
      else
        novice_->act(game_time());
    } else if (fight::PlayArea::IS_Comp_Fail) {
      if (auto* s = stick.get()) s->release();
    } else if (fight::Kite_Fly::Kite_Patch == 1) {
      if (auto* s = stick.get()) s->release();
      tap();
    } else {
      // Forgets the planned tap, so the next engagement starts with a new reaction delay.
      next_tap_ = -1;
      steer();
    }
    frame();
  }
  if (novice_) novice_->let_go();
  r.won = result_shown() == 1;
  // Taken before the settling wait, which is therefore not part of the play time. Coins and stars
  // are read after the wait, to include what is credited during it, and before leave() clicks
  // anything.
  r.seconds = game_time() - start;
  const double settle = game_time() + kResultSettle;
  while (game_time() < settle) frame();
  r.cuts = static_cast<int>(fight::PlayArea::Cut_Kites);
  r.coins = prefs.get_int(state::kMTotalCoins) - coins;
  r.stars = prefs.get_int(state::kMTotalStar) - stars;
  leave(r.won);
  return r;
}

std::string stopped_saying(const std::string& why) {
  return "stopped: " + printable(why) + "; progress saved before this is kept";
}

namespace {

void print_summary(std::ostream& out, const std::string& what, const LevelTotals& t) {
  const auto median = t.median_first_engagement();
  out << fmt::format(
      "summary: {}{} won, {} lost, {} cuts, coins {:+}, stars {:+}, {:.1f} s of play\n"
      "first engagement: median {} over {} levels; won {:.0f} % of levels\n",
      what, t.won, t.lost, t.cuts, t.coins, t.stars, t.seconds,
      median ? fmt::format("{:.1f} s", *median) : std::string("none"), t.first_engagements.size(),
      t.won_share() * 100);
}

// Plays options.levels levels on `host`, printing each; false when one gave no result.
bool play_levels(GameHost& host, const AutoplayOptions& options, uint64_t seed, LevelTotals& totals,
                 PerLevelTotals& per_level, std::ostream& out, std::ostream& err) {
  AutoplayBot bot(host, options.skill, seed, options.style, options.pace);
  for (int i = 0; i < options.levels; ++i) {
    std::optional<LevelReport> r;
    try {
      r = bot.play_level();
    } catch (const SaveFailed& e) {
      // What had been saved stays saved; what came after it would be lost, so stop here.
      err << "manja: autoplay: " << stopped_saying(e.what()) << "\n";
      return false;
    }
    if (!r) {
      err << "manja: autoplay: level " << host.prefs().get_int(state::kMLevelNo)
          << " gave no result within its time limit\n";
      return false;
    }
    out << format_report(*r) << "\n";
    totals.add(*r);
    per_level.add(*r);
  }
  return true;
}

}  // namespace

// Returns 1 as soon as a host cannot be opened or a level gives no result; level lines already
// printed stay, but no summary follows. Totals are shared by all runs.
int run_autoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
  engine::set_log_echo(false);
  LevelTotals totals;
  PerLevelTotals per_level;
  if (options.runs <= 1) {
    HostOptions host_options{options.seed, options.save_dir};
    host_options.width = options.width, host_options.height = options.height;
    auto host = GameHost::open(host_options, err);
    if (!host) return 1;
    if (!play_levels(*host, options, options.seed, totals, per_level, out, err)) return 1;
    for (const auto& line : per_level.lines()) out << line << "\n";
    print_summary(out, fmt::format("{} levels, ", options.levels), totals);
    return 0;
  }
  for (int run = 0; run < options.runs; ++run) {
    const uint64_t seed = options.seed + static_cast<uint64_t>(run);
    out << "run " << run + 1 << " (seed " << seed << ")\n";
    // A new host on an empty in-memory store for each run, so no progress carries over from the
    // run before.
    GameHost host(std::make_unique<platform::MemoryPrefBackend>(), seed);
    host.engine().screen().width = options.width;
    host.engine().screen().height = options.height;
    if (!play_levels(host, options, seed, totals, per_level, out, err)) return 1;
  }
  for (const auto& line : per_level.lines()) out << line << "\n";
  print_summary(out, fmt::format("{} runs of {} levels, ", options.runs, options.levels), totals);
  return 0;
}

}  // namespace manja::app
