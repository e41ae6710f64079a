#include "state/first_run.h"

#include <string>

#include "state/pref_keys.h"
#include "state/stored_values.h"

namespace manja::state {

namespace {

// A marker key that is there at all, whatever its type, says the set-up ran: a row retyped
// by another program must not restart the game. Only a stored int 0 means "not yet".
bool set_up_already(const engine::Prefs& prefs, const char* marker) {
  auto v = prefs.raw(marker);
  return v && !(v->type == platform::PrefType::Int && v->i == 0);
}

// A family's first member stands for the family ("M_KITE_1_BUY" for "M_KITE_#_BUY").
std::string first_key(const StoredValue& v) {
  std::string key = v.key;
  if (const size_t hash = key.find('#'); hash != std::string::npos) key.replace(hash, 1, "1");
  return key;
}

// Every key `by` sets up, in the table's order; the marker always, the others only where the
// save holds no value for them yet: progress a save already holds is never reset.
void set_up(engine::Prefs& prefs, SetUpBy by, const char* marker) {
  for (const StoredValue& v : stored_values()) {
    if (v.set_up_by != by) continue;
    const std::string key = first_key(v);
    if (key != marker && prefs.has_key(key)) continue;
    if (v.type == platform::PrefType::Float)
      prefs.set_float(key, static_cast<float>(v.start));
    else
      prefs.set_int(key, static_cast<int>(v.start));
  }
}

}  // namespace

bool run_first_run_block(engine::Prefs& prefs) {
  if (set_up_already(prefs, kFirstTimeSetLvlIndia1)) return false;
  // All of it lands in the frame's one commit, so a kill can't leave the marker without the
  // wallet.
  set_up(prefs, SetUpBy::FirstRun, kFirstTimeSetLvlIndia1);
  return true;
}

bool init_daily_bonus(engine::Prefs& prefs) {
  if (set_up_already(prefs, kFirsttimeSet)) return false;
  set_up(prefs, SetUpBy::DailyBonus, kFirsttimeSet);
  return true;
}

}  // namespace manja::state
