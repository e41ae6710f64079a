#include "app/front/play_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <ostream>

#include "app/front/start_together.h"
#include "app/game_host.h"
#include "backends/desktop/desktop_device.h"
#include "backends/desktop/gamepad_haptics.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/gl_device.h"
#include "backends/sdl/input_mapper.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/window.h"
#include "engine/log.h"

namespace manja::app {
namespace {

constexpr double kFrameSeconds = 1.0 / kFrameRate;
constexpr double kNoticeSeconds = 2.5;

// What the player reads while saving fails: that progress is not kept, and why, in words.
std::string save_notice(const std::string& why) {
  std::string cause = "the save file cannot be written";
  if (why.find("disk is full") != std::string::npos)
    cause = "the disk is full";
  else if (why.find("holds a lock") != std::string::npos)
    cause = "another program is using the save file";
  else if (why.find("permission") != std::string::npos ||
           why.find("read-only") != std::string::npos)
    cause = "the save file is read-only";
  return "Cannot save your progress: " + cause + ". Still trying.";
}

bool toggles_fullscreen(const SDL_KeyboardEvent& k) {
  return k.keysym.sym == SDLK_F11 ||
         (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

int run_window(const WindowPlayOptions& o, std::ostream& out, std::ostream& err) {
  // Touches reach the game as touches, not as a second, synthetic mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  sdl::WindowOptions wo;
  wo.width = o.width;
  wo.height = o.height;
  wo.fullscreen = o.fullscreen;
  std::string why;
  std::unique_ptr<sdl::Window> window;  // declared first: the GL objects go before it
  sdl::GlDevice device;
  sdl::FrameRenderer frame(device);
  frame.set_size(o.width, o.height);

  engine::set_log_echo(false);
  HostOptions host_options;
  host_options.seed = o.seed;
  host_options.save_dir = o.save_dir;
  host_options.ads_test_panel = o.ads_test_panel;
  Started started = start_together([&] { return GameHost::open(host_options, err); }, frame, true,
                                   [&] {
                                     window = sdl::Window::open(wo, &why);
                                     return window && device.init(&why);
                                   });
  if (!started.host) return 1;
  if (!started.opened) {
    err << "manja play: " << why << "\n";
    return 1;
  }
  auto& host = started.host;
  auto& engine = host->engine();
  auto& plat = host->platform();

  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  sdl::InputMapper input(engine);
  // The desktop's services in front of the headless ones, which the console would read.
  desktop::DesktopDevice desktop(plat.recording_device());
  desktop.set_clipboard(
      [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
  host->services().use_device(&desktop);
  desktop::GamepadHaptics pad_haptics(
      plat.recording_haptics(),
      [&input](float low, float high, int ms) { input.rumble(low, high, ms); });
  auto audio = sdl::MixerAudio::open(&why);
  if (!audio) err << "manja play: " << why << "; playing without sound\n";
  engine.set_renderer(&frame);

  std::string notice;
  double notice_until = 0;
  std::string said_save_problem;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running && !plat.quit_requested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && toggles_fullscreen(e.key)) {
        window->toggle_fullscreen();
        continue;
      }
      if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.set_focus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.ui_input().release_all(engine.world());
            engine.set_focus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            engine.set_paused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            engine.set_paused(false);
            break;
          default:
            break;
        }
      }
      input.handle(e);
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window->handle(), &ww, &wh);
    frame.set_size(window->width(), window->height());
    engine.screen().width = window->width();
    engine.screen().height = window->height();
    input.set_view(window->width(), window->height(), ww, wh);
    input.update();
    host->services().use_haptics(input.has_rumble() ? &pad_haptics : nullptr);

    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = std::clamp((now - last) / freq, 0.0, 0.1);
    last = now;
    // The frame's writes are committed before it is shown.
    host->step(static_cast<float>(dt));
    if (audio) audio->sync(engine.world());
    if (desktop.notice() != notice) {
      notice = desktop.notice();
      notice_until = engine.time().unscaled_time + kNoticeSeconds;
    }
    const std::string save_problem = host->save_error();
    if (save_problem != said_save_problem) {
      if (!save_problem.empty()) err << "manja play: " << save_problem << "\n";
      said_save_problem = save_problem;
    }
    // The game goes on and keeps trying; the player must know it is not being kept.
    if (!save_problem.empty())
      frame.set_notice(save_notice(save_problem));
    else
      frame.set_notice(engine.time().unscaled_time < notice_until ? notice : std::string());
    window->swap();
    // Vsync paces most displays; this caps faster ones (and vsync-less drivers) at 60.
    const double spent = (SDL_GetPerformanceCounter() - now) / freq;
    if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
  }
  engine.set_renderer(nullptr);
  host->services().use_device(nullptr);
  host->services().use_haptics(nullptr);
  out << "manja play: bye\n";
  return 0;
}

}  // namespace manja::app
