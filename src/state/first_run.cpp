#include "state/first_run.h"

#include "state/pref_keys.h"

namespace manja::state {

namespace {

// A marker key that is there at all, whatever its type, says the set-up ran: a row retyped
// by another program must not restart the game. Only a stored int 0 means "not yet".
bool set_up_already(const engine::Prefs& prefs, const char* marker) {
  auto v = prefs.raw(marker);
  return v && !(v->type == platform::PrefType::Int && v->i == 0);
}

// Writes only what is not there yet: progress a save already holds is never reset.
void put_int(engine::Prefs& prefs, const std::string& key, int value) {
  if (!prefs.has_key(key)) prefs.set_int(key, value);
}

}  // namespace

bool run_first_run_block(engine::Prefs& prefs) {
  if (set_up_already(prefs, kFirstTimeSetLvlIndia1)) return false;
  // The game's own order; all of it lands in the frame's one commit, so a kill can't leave
  // the marker without the wallet.
  put_int(prefs, kMLevelNo, 1);
  put_int(prefs, kSelectedKite, 1);
  put_int(prefs, kSelectedReel, 1);
  put_int(prefs, kSelectedWeather, 1);
  if (!prefs.has_key(kSetVolumeValue)) prefs.set_float(kSetVolumeValue, 0.7f);
  put_int(prefs, kGameVibration, 1);
  put_int(prefs, kite_buy_key(1), 1);
  put_int(prefs, reel_buy_key(1), 1);
  prefs.set_int(kFirstTimeSetLvlIndia1, kMarkerDone);
  put_int(prefs, kMTotalCoins, 100);
  return true;
}

bool init_daily_bonus(engine::Prefs& prefs) {
  if (set_up_already(prefs, kFirsttimeSet)) return false;
  put_int(prefs, kIncValue, 1);
  prefs.set_int(kFirsttimeSet, kMarkerDone);
  return true;
}

}  // namespace manja::state
