#pragma once
// `manja play` in a window: the game at 60 frames a second with sound, mouse, touch,
// keyboard and gamepad.
#include <iosfwd>

#include "app/front_end.h"

namespace manja::app {

// A random seed unless options.seed gives one.
int run_window(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace manja::app
