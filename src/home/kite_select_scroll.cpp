/*
 * Drives one shop list entry that can stand for either a kite or a reel; IS_KITE decides which
 * ownership and selection keys it reads and writes. A setter gives it its number and picture, then
 * Start settles the badges from the preferences. A tap equips the item if it is owned and passes
 * its number to the home screen. The tick is polled from the stored selection each frame, so
 * equipping one item clears the tick on the others without any message between them.
 */
#include "home/kite_select_scroll.h"

#include <string>

#include "engine/prefs.h"
#include "home/home_screen.h"
#include "home/shop_rules.h"
#include "state/pref_keys.h"
#include "util/format_relate.h"

namespace manja::home {

using engine::prefs;
using engine::set_shown;

namespace {

// Item numbers count from 1 and the price list from 0, so kite 3 reads entry 2. Without a home
// screen, or for a number outside the list, the result is 0.
int kite_price(int n) {
  auto* home = HomeScreen::instance.get();
  if (!home || n < 1 || n > static_cast<int>(home->Kite_Price_Value.size())) return 0;
  return home->Kite_Price_Value[n - 1];
}

}  // namespace

void Kite_select_Scroll::Start() {
  Check_Purchase_Or_Not();
}

void Kite_select_Scroll::Update() {
  set_shown(Tick_Obj, equipped());
}

bool Kite_select_Scroll::owned() const {
  return prefs().get_int(IS_KITE ? state::kite_buy_key(INDEX_ID) : state::reel_buy_key(INDEX_ID)) ==
         1;
}

bool Kite_select_Scroll::equipped() const {
  return prefs().get_int(IS_KITE ? state::kSelectedKite : state::kSelectedReel) == INDEX_ID;
}

void Kite_select_Scroll::Set_Selected_Kite(int id) {
  INDEX_ID = id;
  if (Kite_IMG && id >= 1 && id <= static_cast<int>(All_Kite.size()))
    Kite_IMG->texture = All_Kite[id - 1];
  if (Kite_Price_TXT)
    Kite_Price_TXT->set_text(Utility::FormatRelate::ValueToString(kite_price(id)));
  // Set_Selected_Face never touches this flag: a reel item relies on its initial false.
  IS_KITE = true;
}

void Kite_select_Scroll::Set_Selected_Face(int id) {
  INDEX_ID = id;
  if (Kite_IMG && id >= 1 && id <= static_cast<int>(All_Face.size()))
    Kite_IMG->texture = All_Face[id - 1];
}

void Kite_select_Scroll::BT_Tap_Click_To_Select() {
  auto* home = HomeScreen::instance.get();
  if (IS_KITE) {
    // An item not yet owned leaves the stored selection alone, but the home screen still receives
    // its number below.
    if (owned()) prefs().set_int(state::kSelectedKite, INDEX_ID);
    if (home) {
      home->BT_PlaySound();
      // The number has to be in place before the calls that follow, so that they run for the
      // tapped item.
      home->Kite_INDEX = INDEX_ID;
      home->Check_Buy_OR_NOT();
      home->Kite_Selected_Script = this;
      home->Kite_Buy_Button();
    }
  } else {
    if (owned()) prefs().set_int(state::kSelectedReel, INDEX_ID);
    if (home) {
      home->BT_PlaySound();
      home->Reel_INDEX = INDEX_ID;
      home->Check_Buy_OR_NOT();
    }
  }
  Check_Purchase_Or_Not();
}

void Kite_select_Scroll::Check_Purchase_Or_Not() {
  // Shown first as the default; of the paths below, only the one for an unowned video kite hides
  // it again.
  set_shown(Money_icon_obj, true);
  if (owned()) {
    set_shown(Purchased_Obj, true);
    set_shown(Video_ADS_Obj, false);
    return;
  }
  set_shown(Purchased_Obj, false);
  if (IS_KITE && is_video_kite(INDEX_ID)) {
    set_shown(Money_icon_obj, false);
    set_shown(Video_ADS_Obj, true);
    Current_Video_Count = prefs().get_int(state::kite_watch_video_key(INDEX_ID));
    // For a video kite the price entry serves as the number of videos needed: 2 watched with an
    // entry of 5 reads "2/5".
    if (Kite_Price_TXT)
      Kite_Price_TXT->set_text(std::to_string(Current_Video_Count) + "/" +
                               Utility::FormatRelate::ValueToString(kite_price(INDEX_ID)));
  }
}

void Kite_select_Scroll::_Buy_Particle_Effect_Call() {
  if (Buy_Particle_effect) Buy_Particle_effect->play();
}

const engine::OpTable& Kite_select_Scroll::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("BT_Tap_Click_To_Select", &Kite_select_Scroll::BT_Tap_Click_To_Select)
          .add("Check_Purchase_Or_Not", &Kite_select_Scroll::Check_Purchase_Or_Not)
          .add("_Buy_Particle_Effect_Call", &Kite_select_Scroll::_Buy_Particle_Effect_Call)
          .add("Set_Selected_Kite", &Kite_select_Scroll::Set_Selected_Kite)
          .add("Set_Selected_Face", &Kite_select_Scroll::Set_Selected_Face);
  return table;
}

}  // namespace manja::home
