#pragma once
// The program's subcommands (play, console, autoplay, analytics); the console's own commands
// are app/console/commands.h.
#include <vector>

#include "app/cli.h"

namespace manja::app {

// Every subcommand of the program, in the order the usage lists them.
std::vector<CommandSpec> all_commands();

}  // namespace manja::app
