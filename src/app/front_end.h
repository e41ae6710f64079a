#pragma once
// The front end (window, GL drawing, sound) is kept out of the headless commands: they load
// no GL, audio or X11 library. A build either links it into `manja` (the static build, as
// the browser's) or makes it a second program, `manja-front` beside `manja`, into which
// `play` and `console --render` hand their process over with the same arguments.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/game_host.h"
#include "engine/world.h"

namespace manja::app {

struct PlayOptions {
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::optional<std::string> save_dir;
  std::optional<uint64_t> seed;
  std::optional<std::string> shot_dir;  // draw offscreen and write screenshots here
  int frames = 300;                     // with shot_dir
  bool ads_test_panel = false;          // the developer's ads test panel over every scene
  std::optional<std::string> language;  // --lang
};

// What the console draws with under --render.
class ConsoleDrawing {
 public:
  virtual ~ConsoleDrawing() = default;
  // Draws the world now and writes the frame to `path` (checked by the caller).
  virtual bool screenshot(engine::World& world, const std::string& path, std::string* why) = 0;
};

struct ConsoleStart {
  std::unique_ptr<ConsoleDrawing> drawing;  // null when drawing could not start (`why`)
  std::unique_ptr<GameHost> host;           // null when the game could not start (said)
  std::string why;
};

struct FrontEnd {
  int (*play)(const PlayOptions& options, std::ostream& out, std::ostream& err);
  // The game and the offscreen renderer, started together; no frame has run.
  ConsoleStart (*start_console)(const HostOptions& options, std::ostream& err);
};

// The front end linked into this program, or null.
const FrontEnd* linked_front_end();

// Replaces this process by manja-front with this process's arguments. Returns only when
// that fails: the exit status, having said why.
int exec_front_end(std::ostream& err);

// Remembered by run_cli for exec_front_end.
void remember_arguments(int argc, const char* const* argv);

}  // namespace manja::app
