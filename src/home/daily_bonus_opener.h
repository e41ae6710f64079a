#pragma once
// Brings the daily bonus up when it has something to give: at the home screen's start, only
// when today's bonus is still to claim (a counter not yet set counts as day 1).
// Otherwise the canvas stays closed; the player may open it to look at the week.
#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::home {

class DailyBonusOpener final : public engine::Script {
  MANJA_SCRIPT(DailyBonusOpener)
 public:
  engine::Ref<engine::GameObject> DailyReward_Canvas;

  void Start() override;
};

// Whether a claim is waiting today, read from the store and the clock without writing.
bool daily_bonus_waiting();

}  // namespace manja::home
