/*
 * Turns play options into host options and runs the two halves of a start side by side. The worker
 * thread fills `s.host` while the calling thread fills `s.opened`; no lock guards them, so the
 * worker's results are read only after the join.
 */
#include "app/front/start_together.h"

#include <exception>
#include <thread>

#include "assets/procedural.h"

namespace manja::app {

HostOptions host_options_for(const PlayOptions& o, uint64_t seed) {
  HostOptions h;
  h.seed = o.seed.value_or(seed);
  h.save_dir = o.save_dir;
  h.ads_test_panel = o.ads_test_panel;
  h.width = o.width;
  h.height = o.height;
  h.language = o.language;
  return h;
}

Started start_together(const std::function<std::unique_ptr<GameHost>()>& build,
                       sdl::FrameRenderer& frame, bool first_frame,
                       const std::function<bool()>& open) {
  // The scenes are built on the real pictures.
  assets::register_assets();
  Started s;
  std::exception_ptr failed;
  std::thread worker([&] {
    try {
      s.host = build();
      if (!s.host) return;
      if (first_frame) s.host->step();
      frame.prepare(s.host->engine().world());
    } catch (...) {
      // An exception that left the thread's function would end the program, so it is carried over
      // the join.
      failed = std::current_exception();
    }
  });
  try {
    s.opened = open();
  } catch (...) {
    // Destroying a thread still joinable also ends the program; the exception from `open` wins
    // over one the worker caught.
    worker.join();
    throw;
  }
  worker.join();
  if (failed) std::rethrow_exception(failed);
  return s;
}

OffscreenStarted start_offscreen(const HostOptions& options, std::ostream& err) {
  OffscreenStarted out;
  out.renderer = sdl::OffscreenRenderer::create(options.width, options.height);
  Started started =
      start_together([&] { return GameHost::open(options, err); }, out.renderer->frame(), false,
                     [&] { return out.renderer->start(&out.why); });
  out.host = std::move(started.host);
  out.opened = started.opened;
  return out;
}

}  // namespace manja::app
