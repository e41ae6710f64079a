#include "app/front/play_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <ostream>
#include <random>

#include "app/front/frame_loop.h"
#include "app/front/start_together.h"
#include "app/game_host.h"
#include "backends/desktop/desktop_device.h"
#include "backends/desktop/gamepad_haptics.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/gl_device.h"
#include "backends/sdl/input_mapper.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/scene_scale.h"
#include "backends/sdl/window.h"
#include "engine/log.h"

namespace manja::app {
namespace {

constexpr double kFrameSeconds = 1.0 / kFrameRate;

}  // namespace

int run_window(const PlayOptions& o, std::ostream& out, std::ostream& err) {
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
  const HostOptions host_options = host_options_for(o, std::random_device{}());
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

  // In software GL the scene's size follows the frame's time, so the frame holds 60 fps;
  // elsewhere it stays at full size.
  const bool software = sdl::is_software_gl(device.renderer_name());
  sdl::SceneScaleController scene_scale;

  NoticeLine notice;
  std::string said_save_problem;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running && !plat.quit_requested()) {
    pump_events(*window, engine, input, [&](const SDL_Event& e) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        engine.set_paused(true);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED)
        engine.set_paused(false);
    });
    fit_to_window(*window, frame, engine, input);
    host->services().use_haptics(input.has_rumble() ? &pad_haptics : nullptr);

    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = std::clamp((now - last) / freq, 0.0, 0.1);
    last = now;
    // The frame's writes are committed before it is shown.
    host->step(static_cast<float>(dt));
    if (audio) audio->sync(engine.world());
    const std::string save_problem = host->save_error();
    if (save_problem != said_save_problem) {
      if (!save_problem.empty()) err << "manja play: " << save_problem << "\n";
      said_save_problem = save_problem;
    }
    frame.set_notice(notice.update(engine.time().unscaled_time, desktop.notice(), save_problem));
    if (software) {
      // The rasteriser's threads finish the frame before the swap shows it anyway; the wait
      // here makes its time the frame's, before any wait for the display.
      device.finish();
      frame.set_scene_scale(
          scene_scale.add_frame((SDL_GetPerformanceCounter() - now) / freq * 1000));
    }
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
