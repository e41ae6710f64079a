#pragma once
// The manja command line: `manja <command> [options]`. Each command lives in its own file
// and is listed once in commands.cpp.
#include <functional>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace manja::app {

struct CommandSpec {
  std::string name;
  std::string summary;
  // Declares the command's options on `sub`; the returned function runs the command once
  // they are parsed and gives the exit status.
  std::function<std::function<int()>(CLI::App& sub)> setup;
};

// Exit status: the command's own; 0 for help, version or no command (usage is printed);
// 2 for an unknown command or a bad option.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace manja::app
