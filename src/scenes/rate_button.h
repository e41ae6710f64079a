#pragma once
// The rate button of a level's rate dialog, as the home screen's has: it opens the game's
// store page (which ends the rate prompts for good) and closes the dialog.
#include "engine/world.h"

namespace manja::scenes {

// "BT_RateUS" inside `rate_dialog`, and the "ShareApp_Rate_MoreGame" it calls.
void add_rate_button(engine::World& world, engine::GameObject& rate_dialog);

}  // namespace manja::scenes
