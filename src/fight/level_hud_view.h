#pragma once
// What the gameplay HUD shows besides the level controller's own labels: the cuts so far
// against the level's target, the goal for a few seconds at the level's start, and the
// string length only while the player's kite still flies. Reads the level's state; changes
// nothing in it.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::fight {

class LevelHudView final : public engine::Script {
  MANJA_SCRIPT(LevelHudView)
 public:
  engine::Ref<engine::Text> count_label;  // "2/3"
  engine::Ref<engine::GameObject> goal;
  engine::Ref<engine::Text> goal_label;
  // "{}" stands for the target; English msgids of a plural entry, one kite and more.
  std::string goal_format_one, goal_format;
  float goal_seconds = 3.5f;
  engine::Ref<engine::GameObject> distance;

  void Start() override;
  void Update() override;

 private:
  double started_ = 0;
};

}  // namespace manja::fight
