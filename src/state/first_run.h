#pragma once
// One-time set-ups of a fresh installation, each guarded by its marker key.
#include "engine/prefs.h"

namespace manja::state {

// The home screen's first-run block: while "FirstTime_Set_LVL_INDIA_1" reads 0, writes the
// starting level, selections, settings, owned kite and reel, the marker and the wallet.
// Any other marker value leaves everything alone. True when it ran.
bool run_first_run_block(engine::Prefs& prefs);

// The daily bonus's set-up: while "FIRSTTIME_SET" reads 0, starts the cycle at day 1.
bool init_daily_bonus(engine::Prefs& prefs);

}  // namespace manja::state
