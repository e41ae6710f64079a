/*
 * Switches each frame between the last win and the closing note; an unset control counts as
 * unpaid.
 */
#include "home/wheel_notes.h"

namespace manja::home {

using engine::set_shown;

void WheelNotes::Update() {
  const auto* back = Back_Enable.get();
  const bool paid = back && back->active_self();
  for (auto& o : last_win) set_shown(o, paid);
  set_shown(close_note, !paid);
}

}  // namespace manja::home
