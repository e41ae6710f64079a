/*
 * Tries the named display in a forked child, so that a server that hangs can only hang the child.
 * The child opens SDL video and reports the driver through its exit code, while the parent waits
 * on a pipe until the child ends or the time runs out. With a real driver found, the parent sets
 * the SDL hint itself, as nothing the child set up in its own memory carries over.
 */
#include "backends/sdl/display_probe.h"

#include <SDL2/SDL.h>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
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
  // None, the default state: no window is asked for, so there is no display to try.
  if (forced && std::string_view(forced) == "offscreen") return {};
  const std::string display = named_display();
  if (display.empty()) return {};

  // The child's end of the pipe closes when it exits, which wakes the wait below at once.
  int gone[2];
  if (pipe2(gone, O_CLOEXEC) != 0)
    return {DisplayCheck::State::Dead, "cannot try the display " + display};
  const pid_t child = fork();
  if (child < 0) {
    close(gone[0]), close(gone[1]);
    return {DisplayCheck::State::Dead, "cannot try the display " + display};
  }
  if (child == 0) {
    close(gone[0]);
    // Its complaints (a missing runtime folder, a refused connection) are the parent's to word.
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be written twice.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) _exit(kNoDisplay);
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    _exit(driver == "x11" ? kX11 : driver == "wayland" ? kWayland : kNoDisplay);
  }
  // The parent's copy of the write end has to go too, or the pipe would stay open after the child
  // exits and poll would never wake.
  close(gone[1]);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, wait_seconds));
  bool ended = false;
  for (;;) {
    // Worked out again on each turn, so a signal that interrupts poll does not start the full wait
    // over.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{gone[0], POLLIN, 0};
    // Held at 0 or more, because poll takes a negative timeout as no limit. Nothing is ever
    // written to the pipe; the wake is the hang-up, which poll reports unasked.
    const int n = poll(&p, 1, static_cast<int>(std::max<int64_t>(0, left.count())));
    if (n > 0) {
      ended = true;
      break;
    }
    if (n == 0 || errno != EINTR) break;
  }
  close(gone[0]);
  int status = 0;
  if (!ended) {
    // Killed and then waited for, so that no zombie is left behind.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    char secs[16];
    std::snprintf(secs, sizeof secs, "%g", wait_seconds);
    return {DisplayCheck::State::Dead,
            "the display " + display + " did not answer within " + secs + " s"};
  }
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  // A child ended by a signal has no exit code; -1 matches no driver and so counts as no answer.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code != kX11 && code != kWayland)
    return {DisplayCheck::State::Dead, "no display server answers at " + display};
  SDL_SetHint(SDL_HINT_VIDEODRIVER, code == kX11 ? "x11" : "wayland");
  return {DisplayCheck::State::Ready, {}};
#endif
}

}  // namespace manja::sdl
