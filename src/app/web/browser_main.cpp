// The game in a web page: the saves come out of IndexedDB, then the game starts on a WebGL 2
// canvas with sound, touch, mouse and keyboard, and runs one frame per display refresh. The
// page (src/backends/web/page/index.html) loads this and may ask the running game questions
// through manja_query, which answers one console command.
#include <SDL2/SDL.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/console.h"
#include "app/front/frame_loop.h"
#include "app/game_host.h"
#include "assets/procedural.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/gl_device.h"
#include "backends/sdl/input_mapper.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/text_painter.h"
#include "backends/sdl/window.h"
#include "backends/web/browser_device.h"
#include "backends/web/idb_saves.h"
#include "backends/web/page.h"
#include "engine/i18n/language.h"
#include "engine/log.h"

namespace manja::app {
namespace {

constexpr const char* kSaveDir = "/save";

struct BrowserGame;
bool saving_works(BrowserGame& g);

// Draws a frame only when the progress it shows is kept or on its way: a frame whose scripts
// wrote progress not yet committed is not drawn (the page goes on showing the last one), and
// the first frame after its write-back draws it. While saving fails every frame is drawn,
// with the notice that says so.
struct KeptFrames : engine::Renderer {
  KeptFrames(BrowserGame& game, engine::Renderer& inner) : game(game), inner(inner) {}
  void render(engine::World& world) override;
  BrowserGame& game;
  engine::Renderer& inner;
  bool drew = false;
};

// Everything one page's game is made of, in the order it is torn down in reverse.
struct BrowserGame {
  std::unique_ptr<sdl::Window> window;
  sdl::GlDevice device;
  sdl::FrameRenderer frame{device};
  KeptFrames kept{*this, frame};
  std::unique_ptr<GameHost> host;
  std::unique_ptr<sdl::InputMapper> input;
  std::unique_ptr<sdl::MixerAudio> audio;
  std::unique_ptr<web::BrowserDevice> browser_device;
  std::unique_ptr<web::BrowserHaptics> haptics;
  std::unique_ptr<console::Console> console;  // for the page's questions, made on the first
  NoticeLine notice;
  bool drawn = false;
  bool hidden = false;
  double last_write_back = 0;  // when the latest write-back began (unscaled game time)
  int fonts_seen = 0;          // script fonts arrived so far (web::fonts_arrived)
  double held = 0;             // how long the screen has waited for a write-back
  bool hold_said = false;
};

BrowserGame* g_game = nullptr;

void KeptFrames::render(engine::World& world) {
  if (game.host->prefs().uncommitted() && saving_works(game)) return;
  inner.render(world);
  drew = true;
}

void set_hidden(BrowserGame& g, bool hidden) {
  if (g.hidden == hidden) return;
  g.hidden = hidden;
  auto& engine = g.host->engine();
  if (hidden)
    lose_focus(engine);
  else
    engine.set_focus(true);
  engine.set_paused(hidden);
  web::set_sound_suspended(hidden);
  // A hidden page may be closed without another word: what is not kept now is lost.
  if (hidden) web::IdbSaves::persist();
}

// How long the screen waits for a write-back before it goes on regardless (one that never
// ends must not freeze the game; the notice then says progress is not being kept).
constexpr double kLongestHold = 3;

bool saving_works(BrowserGame& g) {
  return g.host->save_error().empty() && web::IdbSaves::last_error().empty();
}

void run_frame(BrowserGame& g, double dt) {
  auto& engine = g.host->engine();
  auto& plat = g.host->platform();
  // Nothing newer than what IndexedDB holds is shown: while a write-back runs the game waits
  // and the screen keeps its last picture, so a closed tab never loses what the player saw.
  if (web::IdbSaves::busy()) {
    if ((g.held += dt) < kLongestHold) return;
    if (!g.hold_said)
      engine::debug_log_warning("PREFS: the browser is slow to keep progress; playing on");
    g.hold_said = true;
  } else {
    g.held = 0;
    g.hold_said = false;
  }
  // Written between frames (the page's console): out before a frame can show it.
  double now = engine.time().unscaled_time;
  if (web::IdbSaves::dirty() && saving_works(g) && !web::IdbSaves::busy()) {
    web::IdbSaves::persist();
    g.last_write_back = now;
    if (web::IdbSaves::busy()) return;
  }
  pump_events(*g.window, engine, *g.input);
  fit_to_window(*g.window, g.frame, engine, *g.input);

  // Steps (drawing unless the frame wrote progress) and commits what the frame wrote; a
  // refused write is said below and tried again.
  g.kept.drew = false;
  g.host->step(static_cast<float>(std::clamp(dt, 0.0, 0.1)));
  if (g.audio) g.audio->sync(engine.world());
  // The store's refusal, else the browser's: either way progress is not being kept.
  const std::string save_error =
      g.host->save_error().empty() ? web::IdbSaves::last_error() : g.host->save_error();
  g.frame.set_notice(
      g.notice.update(engine.time().unscaled_time, g.browser_device->notice(), save_error));
  // A label in a script whose font has not come yet (a language's own name in the settings)
  // fetches it, as choosing the language does.
  for (const sdl::Script s : g.frame.take_missing_scripts())
    web::fetch_fonts(sdl::script_font_files(s));
  // A script's font arrived: its labels, painted without it, are painted again.
  if (const int fonts = web::fonts_arrived(); fonts != g.fonts_seen) {
    g.fonts_seen = fonts;
    g.frame.forget_text();
  }
  // What the frame wrote goes out now; a refused write-back is tried again after a wait, as
  // the desktop's stores are, and the frames go on meanwhile with the notice up.
  now = engine.time().unscaled_time;
  if (web::IdbSaves::dirty() &&
      (web::IdbSaves::last_error().empty() || now - g.last_write_back >= GameHost::kRetrySeconds)) {
    web::IdbSaves::persist();
    g.last_write_back = now;
  }
  if (g.kept.drew) {
    g.window->swap();
    web::frame_shown();
  }
  // A page cannot close itself: the game ends here, its progress kept, and says so.
  if (plat.quit_requested()) {
    web::IdbSaves::persist();
    web::set_sound_suspended(true);
    web::stop_frames();
    web::show_message("Thanks for playing",
                      "Your progress is kept in this browser. Reload the page to play again.");
    return;
  }
  if (!g.drawn && g.kept.drew) {
    g.drawn = true;
    web::first_frame_drawn();
  }
}

void start(const std::string& load_error) {
  auto& g = *g_game;
  if (!load_error.empty()) engine::debug_log_warning("PREFS: " + load_error);
  // Touches reach the game as touches, not as a second, synthetic mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::ostringstream err;
  HostOptions options;
  options.seed = std::random_device{}();
  options.save_dir = kSaveDir;
  // The browser's languages choose at first start, as the locale does on the desktop.
  if (const std::string langs = web::browser_languages(); !langs.empty())
    options.locales = std::vector<std::string>{langs};
  assets::register_assets();
  g.host = GameHost::open(options, err);
  if (!err.str().empty()) engine::debug_log_warning(err.str());
  if (!g.host) return web::show_message("The game could not start", err.str());
  std::string why;
  sdl::WindowOptions wo;
  g.window = sdl::Window::open(wo, &why);
  g.device.set_program_cache({});  // WebGL keeps no program binaries
  if (!g.window || !g.device.init(&why))
    return web::show_message("The game cannot draw on this page", why);
  auto& engine = g.host->engine();
  auto& plat = g.host->platform();
  g.input = std::make_unique<sdl::InputMapper>(engine);
  g.browser_device = std::make_unique<web::BrowserDevice>(plat.recording_device());
  g.haptics = std::make_unique<web::BrowserHaptics>(plat.recording_haptics());
  g.host->services().use_device(g.browser_device.get());
  g.host->services().use_haptics(g.haptics.get());
  g.audio = sdl::MixerAudio::open(&why);
  if (!g.audio) engine::debug_log_warning(why + "; playing without sound");
  engine.set_renderer(&g.kept);

  // A script's font is fetched when its language is first chosen: the first download holds
  // only the Latin one.
  auto fetch_font = [] {
    const std::string lang = engine::i18n::language();
    if (lang == "hi") web::fetch_fonts(sdl::script_font_files(sdl::Script::Devanagari));
    if (lang == "gu") web::fetch_fonts(sdl::script_font_files(sdl::Script::Gujarati));
  };
  fetch_font();
  engine::i18n::on_change(fetch_font);
  web::on_visibility([](bool visible) { set_hidden(*g_game, !visible); });
  web::on_back([] { g_game->host->engine().input().press_back(); });
  web::fullscreen_on_first_tap();
  web::run_every_frame([](double dt) { run_frame(*g_game, dt); });
}

}  // namespace
}  // namespace manja::app

extern "C" {

// Runs one console command on the running game and returns its answer: "= " data lines and
// then "ok" or "error: ..." (see the console). Until the game runs: "error: not started".
EMSCRIPTEN_KEEPALIVE const char* manja_query(const char* line) {
  static std::string answer;
  auto* g = manja::app::g_game;
  if (!g || !g->host) return (answer = "error: not started\n").c_str();
  if (!g->console) g->console = std::make_unique<manja::app::console::Console>(*g->host);
  std::ostringstream out;
  g->console->execute(line ? line : "", out);
  answer = out.str();
  return answer.c_str();
}
}

int main() {
  manja::engine::set_log_echo(true);
  manja::app::g_game = new manja::app::BrowserGame();  // lives as long as the page
  manja::web::IdbSaves::mount(manja::app::kSaveDir, manja::app::start);
  return 0;
}
