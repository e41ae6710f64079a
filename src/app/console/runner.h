#pragma once
// `manja console`: the whole game headless, driven line by line from a script or stdin.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace manja::app::console {

struct ConsoleOptions {
  std::optional<uint64_t> seed;  // else a fresh one per run
  std::optional<std::string> save_dir;
  std::optional<std::string> script;  // else standard input
  bool strict = false;
  bool render = false;
  int width = 1280, height = 720;  // the window the interface is laid out for
  bool ads_test_panel = false;
  std::optional<std::string> language;  // else the stored one, else English (never the locale)
};

// Exit status: 0 at the end of input or `quit`; 1 when the game cannot start or, with
// strict, at the first error.
int run_console(const ConsoleOptions& options, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace manja::app::console
