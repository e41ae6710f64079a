#include "state/first_run.h"

#include "state/pref_keys.h"

namespace manja::state {

bool run_first_run_block(engine::Prefs& prefs) {
  if (prefs.get_int(kFirstTimeSetLvlIndia1) != 0) return false;
  // The game's own order, landing as one write: the marker comes before the wallet, so a kill
  // between them would otherwise leave an initialised save with no coins.
  engine::Prefs::Batch batch(prefs);
  prefs.set_int(kMLevelNo, 1);
  prefs.set_int(kSelectedKite, 1);
  prefs.set_int(kSelectedReel, 1);
  prefs.set_int(kSelectedWeather, 1);
  prefs.set_float(kSetVolumeValue, 0.7f);
  prefs.set_int(kGameVibration, 1);
  prefs.set_int(kite_buy_key(1), 1);
  prefs.set_int(reel_buy_key(1), 1);
  prefs.set_int(kFirstTimeSetLvlIndia1, kMarkerDone);
  prefs.set_int(kMTotalCoins, 100);
  return true;
}

bool init_daily_bonus(engine::Prefs& prefs) {
  if (prefs.get_int(kFirsttimeSet) != 0) return false;
  engine::Prefs::Batch batch(prefs);
  prefs.set_int(kIncValue, 1);
  prefs.set_int(kFirsttimeSet, kMarkerDone);
  return true;
}

}  // namespace manja::state
