// The front end linked in: the window, the offscreen runs of `play` and the console's
// offscreen drawing, on SDL2 and GL.
#include <iostream>

#include "app/front/play_demo.h"
#include "app/front/play_window.h"
#include "app/front/start_together.h"
#include "app/front_end.h"
#include "backends/sdl/display_probe.h"
#include "backends/sdl/offscreen.h"
#include "backends/sdl/window.h"

namespace manja::app {

namespace {

// A screenshot folder wins over any display, so such a run stays offscreen even on a desktop.
// Otherwise a display that is not Ready leads to the headless demo, after a line that gives the
// reason for a Dead one and plain "no display here" for the rest.
int play(const PlayOptions& o, std::ostream& out, std::ostream& err) {
  if (o.shot_dir) return run_screenshot_frames(o, out, err);
  const sdl::DisplayCheck display = sdl::check_display();
  if (display.state != sdl::DisplayCheck::State::Ready) {
    out << "manja play: "
        << (display.state == sdl::DisplayCheck::State::Dead ? display.why : "no display here")
        << "; running the headless demo, screenshots go to ./" << kDemoShotDir << "/\n";
    return run_headless_demo(o, out, err);
  }
  return run_window(o, out, err);
}

// Owns the offscreen renderer behind the console's drawing interface, so the console needs no SDL
// types.
class OffscreenDrawing final : public ConsoleDrawing {
 public:
  explicit OffscreenDrawing(std::unique_ptr<sdl::OffscreenRenderer> r) : r_(std::move(r)) {}
  bool screenshot(engine::World& world, const std::string& path, std::string* why) override {
    // Drawn at the size the interface is laid out for (`size`).
    const auto& screen = engine::screen();
    // Resizes only on a mismatch: if the screen went from 1280x720 to 800x600 since the last
    // picture, the next one resizes once and later ones reuse that size.
    if (r_->frame().width() != screen.width || r_->frame().height() != screen.height)
      r_->resize(screen.width, screen.height);
    return r_->screenshot(world, path, why);
  }

 private:
  std::unique_ptr<sdl::OffscreenRenderer> r_;
};

// The drawing is set only when the renderer opened, so a null drawing means "cannot draw" and
// `why` carries the reason. The host is passed on either way, which lets the caller go on without
// pictures.
ConsoleStart start_console(const HostOptions& options, std::ostream& err) {
  ConsoleStart out;
  OffscreenStarted started = start_offscreen(options, err);
  if (started.opened) out.drawing = std::make_unique<OffscreenDrawing>(std::move(started.renderer));
  out.host = std::move(started.host);
  out.why = std::move(started.why);
  return out;
}

constexpr FrontEnd kSdlFrontEnd{play, start_console};

}  // namespace

// Never null in a program that links this file, so run_console calls start_console here instead of
// starting another program.
const FrontEnd* linked_front_end() {
  return &kSdlFrontEnd;
}

}  // namespace manja::app
