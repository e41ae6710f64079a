#pragma once
#include <vector>

#include "app/cli.h"

namespace manja::app {

// Every subcommand of the program, in the order the usage lists them.
std::vector<CommandSpec> all_commands();

}  // namespace manja::app
