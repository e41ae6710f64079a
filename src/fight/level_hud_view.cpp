/*
 * Shows the cuts so far against the level's target, and hides the goal and the string length when
 * they no longer apply. Start fills in the goal and notes the time; Update then compares against
 * that time and reads the shared statics and the stored level afresh each frame.
 */
#include "fight/level_hud_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/i18n/language.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "fight/kite_fly.h"
#include "fight/play_area.h"
#include "state/pref_keys.h"

namespace manja::fight {

namespace {

int target_now() {
  auto* level = PlayArea::instance.get();
  if (!level) return 0;
  const float* t =
      PlayArea::target_for_level(level->LVL_Kite_Target, engine::prefs().get_int(state::kMLevelNo));
  // An empty table or a non-finite entry gives 0, as a missing controller does. The cast drops any
  // fraction, so 2.9 reads as 2.
  return t && std::isfinite(*t) ? static_cast<int>(*t) : 0;
}

}  // namespace

void LevelHudView::Start() {
  started_ = engine::time().time;
  if (auto* label = goal_label.get())
    label->set_text(engine::i18n::trn(goal_format_one, goal_format, target_now()));
  if (auto* g = goal.get()) g->set_active(true);
}

void LevelHudView::Update() {
  if (auto* count = count_label.get()) {
    const float cuts = std::isfinite(PlayArea::Cut_Kites) ? PlayArea::Cut_Kites : 0;
    const std::string line =
        std::to_string(static_cast<int>(cuts)) + "/" + std::to_string(target_now());
    if (count->text() != line) count->set_text(line);
  }
  if (auto* g = goal.get(); g && g->active_self() && engine::time().time - started_ > goal_seconds)
    g->set_active(false);
  if (auto* d = distance.get(); d && Kite_Fly::Cut_PlayerKite != 0 && d->active_self())
    d->set_active(false);
}

}  // namespace manja::fight
