#pragma once
// Spectators on the rooftops: at the level's start one clapping and one hand-raising
// spectator, each picked at random from its group, are shown.
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::fight {

class Manage_Charcter_Anim final : public engine::Script {
  MANJA_SCRIPT(Manage_Charcter_Anim)
 public:
  std::vector<engine::Ref<engine::GameObject>> Char_Clap;
  std::vector<engine::Ref<engine::GameObject>> Char_HandUp;

  void Start() override;
};

}  // namespace manja::fight
