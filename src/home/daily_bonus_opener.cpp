#include "home/daily_bonus_opener.h"

#include "engine/engine.h"
#include "engine/prefs.h"
#include "home/bonus_cycle.h"
#include "state/pref_keys.h"

namespace manja::home {

bool daily_bonus_waiting() {
  const auto& prefs = engine::prefs();
  // Before its first showing the bonus has not set its counter; that showing sets it to 1.
  const int counter =
      prefs.get_int(state::kFirsttimeSet) == 0 ? 1 : prefs.get_int(state::kIncValue);
  return bonus_due(counter, platform::weekday_name(engine::platform().clock().now()),
                   prefs.get_string(state::kAcceptDay));
}

void DailyBonusOpener::Start() {
  if (auto* canvas = DailyReward_Canvas.get(); canvas && daily_bonus_waiting())
    canvas->set_active(true);
}

}  // namespace manja::home
