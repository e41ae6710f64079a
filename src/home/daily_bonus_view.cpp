/*
 * Redraws the week in every frame from the stored claim day and counters, so a claim or a new
 * weekday shows without any event.
 */
#include "home/daily_bonus_view.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/i18n/language.h"
#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::home {

using engine::set_shown;

void DailyBonusView::Update() {
  const auto& prefs = engine::prefs();
  const std::string today = platform::weekday_name(engine::platform().clock().now());
  const bool claimed_today = prefs.get_string(state::kAcceptDay) == today;
  const int next = prefs.get_int(state::kIncValue);  // the day the next claim pays
  // Today is the day just claimed, or the one a claim would pay now.
  const int today_day = claimed_today ? prefs.get_int(state::kTickVal) : next;
  for (size_t i = 0; i < day_today.size() && i < day_ticked.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    set_shown(day_today[i], day == today_day);
    // With next at 4, days 1 to 3 are ticked. With next back at 1 and day 7 claimed today, the
    // first test ticks nothing and the second ticks day 7 alone.
    set_shown(day_ticked[i], day < next || (claimed_today && day == today_day));
  }
  if (auto* note = claimed_note.get()) set_shown(note, claimed_today);
  if (auto* paid = paid_label.get()) {
    set_shown(paid->game_object(), claimed_today);
    const std::string line = engine::i18n::tr_format(paid_format, today_day);
    // This runs in every frame, so the label is touched only when its line changes.
    if (paid->text() != line) paid->set_text(line);
  }
}

}  // namespace manja::home
