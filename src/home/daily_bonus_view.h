#pragma once
// What the daily bonus shows besides its own label: the week's seven days with what each
// pays, today marked and the days claimed in this round ticked, once today's bonus is claimed
// a line saying what it paid and a note that the next one comes tomorrow (on the wheel, where the
// claim hands over). Reads the bonus's stored counters and the clock; writes nothing to the store.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::home {

class DailyBonusView final : public engine::Script {
  MANJA_SCRIPT(DailyBonusView)
 public:
  std::vector<engine::Ref<engine::GameObject>> day_today;   // each day's "today" mark
  std::vector<engine::Ref<engine::GameObject>> day_ticked;  // each day's tick
  engine::Ref<engine::Text> paid_label;                     // shown once today's bonus is claimed
  std::string paid_format;                                  // "{}" stands for the day's number
  engine::Ref<engine::GameObject> claimed_note;             // why Claim is greyed: come back

  void Update() override;
};

}  // namespace manja::home
