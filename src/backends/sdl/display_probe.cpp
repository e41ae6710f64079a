#include "backends/sdl/display_probe.h"

#include <SDL2/SDL.h>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/printable.h"

namespace manja::sdl {

#ifndef __EMSCRIPTEN__
namespace {

// The child's answer: which real driver opened, or none.
constexpr int kX11 = 10, kWayland = 11, kNoDisplay = 12;

std::string named_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  std::string out;
  if (x && *x) out = "\"" + platform::printable(x) + "\"";
  if (wl && *wl)
    out += std::string(out.empty() ? "" : " or ") + "Wayland display \"" + platform::printable(wl) +
           "\"";
  return out;
}

}  // namespace
#endif

DisplayCheck check_display(double wait_seconds) {
#ifdef __EMSCRIPTEN__
  (void)wait_seconds;
  return {DisplayCheck::State::Ready, {}};
#else
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced && std::string_view(forced) == "offscreen") return {};
  const std::string display = named_display();
  if (display.empty()) return {};

  const pid_t child = fork();
  if (child < 0) return {DisplayCheck::State::Dead, "cannot try the display " + display};
  if (child == 0) {
    // Its complaints (a missing runtime folder, a refused connection) are the parent's to word.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) _exit(kNoDisplay);
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    _exit(driver == "x11" ? kX11 : driver == "wayland" ? kWayland : kNoDisplay);
  }
  int status = 0;
  const timespec step{0, 10'000'000};
  for (double waited = 0; waitpid(child, &status, WNOHANG) == 0; waited += 0.01) {
    if (waited >= wait_seconds) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      char secs[16];
      std::snprintf(secs, sizeof secs, "%g", wait_seconds);
      return {DisplayCheck::State::Dead,
              "the display " + display + " did not answer within " + secs + " s"};
    }
    nanosleep(&step, nullptr);
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code != kX11 && code != kWayland)
    return {DisplayCheck::State::Dead, "no display server answers at " + display};
  SDL_SetHint(SDL_HINT_VIDEODRIVER, code == kX11 ? "x11" : "wayland");
  return {DisplayCheck::State::Ready, {}};
#endif
}

}  // namespace manja::sdl
