#pragma once
// An opponent spawner. It brings its first opponent shortly after the level starts (or after
// it joins, for a spawner that waits for the level's first cuts) and, every 10-14 s until the
// level has finished, replaces it if it has gone.
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"
#include "fight/ai_kite.h"

namespace manja::fight {

class AI_Spawing final : public engine::Script {
  MANJA_SCRIPT(AI_Spawing)
 public:
  // Copies are named after the set they hold, not after the template.
  static constexpr const char* kCopyName = "Opponent";

  engine::Ref<engine::GameObject> Opponent_Template;
  engine::Ref<engine::GameObject> clone_TEMP;
  // Kites the player must have cut in this level before this spawner joins; 0 joins at the
  // start. A spawner that joins late keeps the level's first fight to one opponent string.
  int Join_After_Cuts = 0;

  void Start() override;

  // The opponent kite of the copy it holds (absent before the first spawn and once the copy
  // is gone).
  AI_Kite* kite() const { return kite_.get(); }

 private:
  engine::Routine Join();
  engine::Routine First_Spawn();
  engine::Routine Respawn();
  void spawn();

  engine::Ref<AI_Kite> kite_;
};

// Visits the opponent kites flying now (active, not being destroyed) held by `spawners`, in
// the spawners' order (one copy each at most). No list is made: several scripts ask every
// frame.
template <typename F>
void each_live_opponent(const std::vector<engine::Ref<AI_Spawing>>& spawners, F&& visit) {
  for (const auto& ref : spawners) {
    auto* spawner = ref.get();
    auto* ai = spawner ? spawner->kite() : nullptr;
    if (ai && !ai->game_object()->is_destroying() && ai->game_object()->active_in_hierarchy())
      visit(ai);
  }
}

}  // namespace manja::fight
