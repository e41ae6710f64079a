/*
 * Carries one console run from its options to its exit status. It settles the input and the host
 * options, opens the game with or without offscreen drawing, then hands each line to a Console
 * that replies on out, while messages about the run itself go to err. After every line a failed
 * save is looked at first, then quit, then an error under strict. So a save that fails ends the
 * run with 1 even without strict, and even when the line was a quit.
 */
#include "app/console/runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <random>

#include "app/console/console.h"
#include "app/console/line_reader.h"
#include "app/front_end.h"
#include "engine/log.h"
#include "platform/printable.h"

namespace manja::app::console {

using platform::printable;

int run_console(const ConsoleOptions& options, std::istream& in, std::ostream& out,
                std::ostream& err) {
  // Null means no front end is linked into this program. With --render the run then passes to
  // another program, and exec_front_end comes back only when that failed, so its result is the
  // exit status.
  const FrontEnd* front = linked_front_end();
  // Before anything is opened: the front end opens it all again in its own program.
  if (options.render && !front) return exec_front_end(err);

  int script_fd = -1;
  if (options.script) {
    script_fd = ::open(options.script->c_str(), O_RDONLY | O_CLOEXEC);
    if (script_fd < 0) {
      err << "manja console: cannot read script " << printable(*options.script) << ": "
          << std::strerror(errno) << "\n";
      return 1;
    }
  }
  LineReader reader(in, script_fd);
  engine::set_log_echo(false);
  HostOptions host_options;
  // Presence decides, not the value: a given seed of 0 is used as 0.
  host_options.seed = options.seed ? *options.seed : std::random_device{}();
  host_options.save_dir = options.save_dir;
  host_options.ads_test_panel = options.ads_test_panel;
  host_options.width = options.width;
  host_options.height = options.height;
  host_options.language = options.language;
  host_options.locales.emplace();           // a scenario reads the same words on every machine
  std::unique_ptr<ConsoleDrawing> drawing;  // outlives the game
  // Declared after the drawing, so destroyed before it; the Console further down refers to the
  // host and goes first of all.
  std::unique_ptr<GameHost> host;
  if (options.render) {
    // A host without a drawing is only a warning and the run goes on; no host at all is fatal, and
    // the check after both branches catches it for either.
    ConsoleStart started = front->start_console(host_options, err);
    drawing = std::move(started.drawing);
    host = std::move(started.host);
    if (host && !drawing)
      err << "manja console: cannot draw offscreen (" << printable(started.why)
          << "); running without --render\n";
  } else {
    host = GameHost::open(host_options, err);
  }
  if (!host) return 1;

  Console console(*host);
  console.session().set_drawing(drawing.get());
  const std::string source = printable(options.script.value_or("stdin"));
  std::string line;
  int number = 0;
  while (true) {
    const LineReader::Status got = reader.next(line);
    if (got == LineReader::Status::End) break;
    // Refused overlong lines count too, so the number matches the source: under strict, an error
    // on the third line of a.txt is reported as a.txt:3.
    ++number;
    Outcome outcome = got == LineReader::Status::TooLong ? console.refuse_long_line(out)
                                                         : console.execute(line, out);
    if (!console.save_error().empty()) {
      err << "manja console: " << source << ":" << number
          << ": stopped: could not save: " << printable(console.save_error())
          << "; what was saved before is kept\n";
      return 1;
    }
    if (outcome == Outcome::Quit) break;
    if (outcome == Outcome::Error && options.strict) {
      err << "manja console: " << source << ":" << number << ": " << console.last_error() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace manja::app::console
