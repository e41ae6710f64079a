#pragma once
// One-time set-ups of a fresh installation, each guarded by its marker key.
#include "engine/prefs.h"

namespace manja::state {

// The home screen's first-run block: while "FirstTime_Set_LVL_INDIA_1" is missing (or an
// int 0), writes the starting level, selections, settings, owned kite and reel, the marker
// and the wallet, each only where the save holds no value for it yet. A marker of any other
// value or type leaves everything alone. True when it ran.
bool run_first_run_block(engine::Prefs& prefs);

// The daily bonus's set-up: while "FIRSTTIME_SET" is missing (or an int 0), starts the cycle
// at day 1 unless a day is already stored.
bool init_daily_bonus(engine::Prefs& prefs);

}  // namespace manja::state
