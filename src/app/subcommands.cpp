#include "app/subcommands.h"

namespace manja::app {

// One line per command: its file defines the function declared here.
CommandSpec console_command();
CommandSpec autoplay_command();
CommandSpec analytics_command();
CommandSpec play_command();

std::vector<CommandSpec> all_commands() {
  return {
      console_command(),
      autoplay_command(),
      analytics_command(),
      play_command(),
  };
}

}  // namespace manja::app
