#include "app/front/play_demo.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

#include "app/autoplay.h"
#include "app/front/start_together.h"
#include "app/game_host.h"
#include "backends/sdl/offscreen.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_frame.h"
#include "fight/kite_fly.h"
#include "platform/printable.h"
#include "platform/services.h"
#include "state/pref_keys.h"

namespace manja::app {
namespace {

namespace fs = std::filesystem;

// A save folder only this run uses, so a demo never touches the player's progress.
struct SaveFolder {
  std::optional<std::string> given;
  std::string made;
  // Call this once per run: without a given folder each call makes a new one, and only the last is
  // remembered for removal. Empty when mkdtemp fails; otherwise it has overwritten the X's in tmpl
  // with the real name.
  std::optional<std::string> path() {
    if (given) return given;
    std::string tmpl = (fs::temp_directory_path() / "manja-demo-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return std::nullopt;
    made = tmpl;
    return made;
  }
  // A folder given by the caller leaves made empty and so is kept. The error code stops a failed
  // removal from throwing out of the destructor.
  ~SaveFolder() {
    std::error_code ec;
    if (!made.empty()) fs::remove_all(made, ec);
  }
};

// Several objects may share a name, so this takes the first that is active in the hierarchy; null
// when none is.
engine::GameObject* shown(engine::World& world, const char* name) {
  for (auto* o : world.find_all(name))
    if (o->active_in_hierarchy()) return o;
  return nullptr;
}

bool click(engine::World& world, const char* name) {
  auto* o = shown(world, name);
  auto* b = o ? o->get_component<engine::Button>() : nullptr;
  return b && b->click();
}

// A player's hand on what is in front: a control it would press there, if a click would
// reach it. Spins the wheel (it closes only once a win is paid), then closes it; closes the
// daily bonus, ads and promotions; answers the rate prompt with Later. True when it pressed.
bool press_what_is_in_front(engine::World& world) {
  const auto frame = engine::lay_out(world, engine::screen());
  for (const char* name : {"Test_Ad_Close", "Test_Ad_Skip", "ADS_Canvas_Close", "Rate_Later",
                           "Back_Enable", "TurnButton", "DailyReward_Close"}) {
    auto* o = shown(world, name);
    auto* b = o ? o->get_component<engine::Button>() : nullptr;
    if (b && b->usable() && frame.reachable(o->handle())) return b->click();
  }
  return false;
}

// Steps until the home screen's Play is what a click would reach, pressing what is in front
// on the way; false if that takes longer than a minute of play.
bool clear_home(GameHost& host) {
  auto& world = host.engine().world();
  for (int i = 0; i < 60 * 60; ++i) {
    auto* play = shown(world, "BT_PlayClick");
    if (play && engine::lay_out(world, engine::screen()).reachable(play->handle())) return true;
    press_what_is_in_front(world);
    if (!host.step()) return false;
  }
  return false;
}

// A save the demo makes for itself is a player's who claimed today's bonus earlier: the
// home screen opens clear, as it does on every later visit of the day.
void claimed_today(GameHost& host) {
  auto& prefs = host.prefs();
  prefs.set_int(state::kFirsttimeSet, state::kMarkerDone);
  prefs.set_int(state::kIncValue, 2);
  prefs.set_int(state::kTickVal, 1);
  prefs.set_string(state::kAcceptDay, platform::weekday_name(engine::platform().clock().now()));
}

// Watches every frame of the autoplayed level and draws the moments worth a picture.
class ShotWatcher : public engine::Renderer {
 public:
  ShotWatcher(GameHost& host, sdl::OffscreenRenderer& r, std::string dir, std::ostream& err)
      : host_(host), r_(r), dir_(std::move(dir)), err_(err) {}

  void render(engine::World& world) override {
    ++frame_;
    const std::string& scene = host_.engine().scenes().active_scene();
    if (scene == "ZP_Loading") {
      auto* bar = shown(world, "Fill_Bar");
      auto* img = bar ? bar->get_component<engine::Image>() : nullptr;
      // The name enters taken_ only once a shot succeeds, so a failed one is tried again on the
      // next frame while the bar is at least half full.
      if (img && img->drawn_fill() >= 0.5f && !taken_.count("loading")) shot(world, "loading");
    }
    if (scene != "ZP_Kite_Fly") return;
    if (fight::Kite_Fly::Kite_Patch != 0) {
      // Counts frames of one unbroken engagement and shoots on the 10th, 25th, 40th and so on (25
      // % 15 is 10). They share one path, and the count starts over when Kite_Patch returns to 0.
      if (++patch_frames_ % 15 == 10) shot(world, "engagement");
    } else {
      patch_frames_ = 0;
    }
    if (shown(world, "LevelUP_Can") || shown(world, "GameOver_Can")) {
      // The same scheme for the result panel, on its 5th, 20th, 35th frame, which leaves the panel
      // a few frames on screen before the first shot.
      if (++result_frames_ % 15 == 5) shot(world, "result");
    } else {
      result_frames_ = 0;
    }
  }

  void shot(engine::World& world, const std::string& name) {
    const std::string path = (fs::path(dir_) / (name + ".png")).string();
    std::string why;
    if (!r_.screenshot(world, path, &why)) {
      // Said once per picture, however often the moment comes round.
      if (failed_.insert(name).second)
        err_ << "manja play: cannot write the " << name << " shot: " << platform::printable(why)
             << "; move " << platform::printable(path)
             << " out of the way (or pass --screenshot-dir with another folder)\n";
      return;
    }
    if (taken_.insert(name).second) order_.push_back(path);
  }
  const std::vector<std::string>& written() const { return order_; }
  bool any_failed() const { return !failed_.empty(); }
  bool has(const std::string& name) const { return taken_.count(name) > 0; }

 private:
  GameHost& host_;
  sdl::OffscreenRenderer& r_;
  std::string dir_;
  std::ostream& err_;
  unsigned long frame_ = 0;
  int patch_frames_ = 0, result_frames_ = 0;
  std::set<std::string> taken_, failed_;
  std::vector<std::string> order_;
};

struct Offscreen {
  std::unique_ptr<sdl::OffscreenRenderer> renderer;
  std::unique_ptr<GameHost> host;
  SaveFolder save;
};

std::string shot_dir(const PlayOptions& o) {
  return o.shot_dir.value_or(kDemoShotDir);
}

bool start(const PlayOptions& o, Offscreen& run, std::ostream& err) {
  std::error_code ec;
  fs::create_directories(shot_dir(o), ec);
  if (ec) {
    err << "manja play: cannot make the screenshot folder " << platform::printable(shot_dir(o))
        << ": " << ec.message() << "; pass --screenshot-dir with a folder you may write in\n";
    return false;
  }
  run.save.given = o.save_dir;
  auto dir = run.save.path();
  if (!dir) {
    err << "manja play: cannot make a save folder for the demo\n";
    return false;
  }
  engine::set_log_echo(false);
  HostOptions host_options = host_options_for(o, 0);
  host_options.save_dir = dir;
  // Frames are counted from the first: the game runs none before the window is open.
  OffscreenStarted started = start_offscreen(host_options, err);
  run.renderer = std::move(started.renderer);
  run.host = std::move(started.host);
  if (!run.host) return false;
  if (!started.opened) {
    err << "manja play: cannot draw offscreen: " << started.why << "\n";
    return false;
  }
  if (!o.save_dir) claimed_today(*run.host);
  return true;
}

}  // namespace

int run_headless_demo(const PlayOptions& o, std::ostream& out, std::ostream& err) {
  Offscreen run;
  if (!start(o, run, err)) return 1;
  GameHost& host = *run.host;
  ShotWatcher watcher(host, *run.renderer, shot_dir(o), err);
  auto& world = host.engine().world();
  for (int i = 0; i < 90; ++i) host.step();
  if (!clear_home(host)) err << "manja play: the home screen never came clear\n";
  for (int i = 0; i < 30; ++i) host.step();
  watcher.shot(world, "home");
  if (click(world, "Shop_Open")) {
    for (int i = 0; i < 30; ++i) host.step();
    watcher.shot(world, "shop");
    click(world, "Shop_Close");
    for (int i = 0; i < 10; ++i) host.step();
  }
  host.engine().set_renderer(&watcher);
  AutoplayBot bot(host, 1, o.seed.value_or(0));
  std::optional<LevelReport> report;
  try {
    report = bot.play_level();
  } catch (const SaveFailed& e) {
    host.engine().set_renderer(nullptr);
    err << "manja play: " << stopped_saying(e.what()) << "\n";
    return 1;
  }
  host.engine().set_renderer(nullptr);
  if (report) out << format_report(*report) << "\n";
  for (const auto& path : watcher.written()) out << platform::printable(path) << "\n";
  for (const char* name : {"home", "shop", "loading", "engagement", "result"})
    if (!watcher.has(name) && !watcher.any_failed())
      err << "manja play: the demo never reached the " << name << " shot\n";
  // A picture it could not write is a failed demo, not a shorter one.
  return report && !watcher.any_failed() ? 0 : 1;
}

int run_screenshot_frames(const PlayOptions& o, std::ostream& out, std::ostream& err) {
  Offscreen run;
  if (!start(o, run, err)) return 1;
  GameHost& host = *run.host;
  auto& world = host.engine().world();
  const int frames = std::max(1, o.frames);
  // A quarter of the way, half, three quarters and the last frame.
  std::set<int> at;
  for (int k = 1; k <= 4; ++k) at.insert(std::max(1, frames * k / 4));
  // A short tour, as a player's: the home screen for the first picture, the shop after it,
  // then Play, so the later pictures show loading and the level.
  const int shop_at = frames / 4 + 1, play_at = frames / 2 + 1;
  for (int i = 1; i <= frames; ++i) {
    const auto& scene = host.engine().scenes().active_scene();
    if (scene == "ZP_Home" && !press_what_is_in_front(world)) {
      if (i >= play_at) {
        click(world, "Shop_Close");
        click(world, "BT_PlayClick");
      } else if (i >= shop_at) {
        click(world, "Shop_Open");
      }
    }
    if (!host.step()) {
      err << "manja play: " << stopped_saying(host.save_error()) << "\n";
      return 1;
    }
    if (!at.count(i)) continue;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", i);
    const std::string path = (fs::path(shot_dir(o)) / name).string();
    std::string why;
    if (!run.renderer->screenshot(world, path, &why)) {
      err << "manja play: cannot write " << platform::printable(path) << ": "
          << platform::printable(why)
          << "; move it out of the way (or pass --screenshot-dir with another folder)\n";
      return 1;
    }
    out << platform::printable(path) << "\n";
  }
  return 0;
}

}  // namespace manja::app
