/*
 * Hands the engine's preferences to the first-run block when the script starts.
 */
#include "scenes/home_startup_stub.h"

#include "engine/prefs.h"
#include "state/first_run.h"

namespace manja::scenes {

void HomeStartupStub::Start() {
  state::run_first_run_block(engine::prefs());
}

}  // namespace manja::scenes
