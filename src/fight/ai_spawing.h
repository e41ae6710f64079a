#pragma once
// An opponent spawner. It brings its first opponent shortly after the level starts and,
// every 10-14 s until the level has finished, replaces it if it has gone.
#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::fight {

class AI_Spawing final : public engine::Script {
  MANJA_SCRIPT(AI_Spawing)
 public:
  // Copies are named after the set they hold, not after the template.
  static constexpr const char* kCopyName = "Opponent";

  engine::Ref<engine::GameObject> Opponent_Template;
  engine::Ref<engine::GameObject> clone_TEMP;

  void Start() override;

 private:
  engine::Routine First_Spawn();
  engine::Routine Respawn();
  void spawn();
};

}  // namespace manja::fight
