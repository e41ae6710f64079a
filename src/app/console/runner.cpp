#include "app/console/runner.h"

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <random>

#include "app/console/console.h"
#include "app/start_together.h"
#include "backends/sdl/offscreen.h"
#include "engine/log.h"

namespace manja::app::console {

int run_console(const ConsoleOptions& options, std::istream& in, std::ostream& out,
                std::ostream& err) {
  std::ifstream file;
  std::istream* source = &in;
  if (options.script) {
    file.open(*options.script);
    if (!file) {
      err << "manja console: cannot read script " << *options.script << "\n";
      return 1;
    }
    source = &file;
  }
  engine::set_log_echo(false);
  HostOptions host_options;
  host_options.seed = options.seed ? *options.seed : std::random_device{}();
  host_options.save_dir = options.save_dir;
  host_options.ads_test_panel = options.ads_test_panel;
  auto build = [&] { return GameHost::open(host_options, err); };
  std::unique_ptr<sdl::OffscreenRenderer> renderer;  // outlives the game
  std::unique_ptr<GameHost> host;
  if (options.render) {
    // A script sees the game from its frame 0: none runs before the window is open.
    renderer = sdl::OffscreenRenderer::create(options.width, options.height);
    std::string why;
    Started started =
        start_together(build, renderer->frame(), false, [&] { return renderer->start(&why); });
    host = std::move(started.host);
    if (!started.opened) {
      renderer.reset();
      err << "manja console: cannot draw offscreen (" << why << "); running without --render\n";
    }
  } else {
    host = build();
  }
  if (!host) return 1;
  host->engine().screen().width = options.width;
  host->engine().screen().height = options.height;

  Console console(*host);
  std::string line;
  int number = 0;
  while (std::getline(*source, line)) {
    ++number;
    Outcome outcome = console.execute(line, out);
    if (outcome == Outcome::Quit) break;
    if (outcome == Outcome::Error && options.strict) {
      err << "manja console: " << options.script.value_or("stdin") << ":" << number << ": "
          << console.last_error() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace manja::app::console
