#pragma once
// A start is two slow jobs that do not need each other: opening the window with its GL
// context, and building the game with the pictures and labels of its first frame. The game
// is built on a worker thread while the window opens here (windows belong to the thread
// that pumps their events).
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/game_host.h"
#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/offscreen.h"

namespace manja::app {

// The game's options for a play run: its seed (else `seed`), save folder, size and panel.
HostOptions host_options_for(const PlayOptions& o, uint64_t seed);

struct Started {
  std::unique_ptr<GameHost> host;  // null when building failed (having said why)
  bool opened = false;             // what `open` returned
};

// `build` makes the game on the worker; then the worker runs its first frame, undrawn, when
// `first_frame` is set (so that what the first drawn frame shows is known), and has `frame`
// paint what comes next. `open` opens the window and context here. An exception from the
// worker is thrown again here, after both are done.
Started start_together(const std::function<std::unique_ptr<GameHost>()>& build,
                       sdl::FrameRenderer& frame, bool first_frame,
                       const std::function<bool()>& open);

struct OffscreenStarted {
  std::unique_ptr<sdl::OffscreenRenderer> renderer;  // drawing at the game's screen size
  std::unique_ptr<GameHost> host;                    // null when the game could not start (said)
  bool opened = false;                               // whether drawing started; else `why`
  std::string why;
};

// The game opened with `options` and an offscreen renderer, started together. No frame has
// run: a script or a demo sees the game from its frame 0.
OffscreenStarted start_offscreen(const HostOptions& options, std::ostream& err);

}  // namespace manja::app
