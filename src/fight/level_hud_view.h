#pragma once
// What the gameplay HUD shows besides the level controller's own labels: the cuts so far
// against the level's target, the goal for a few seconds at the level's start, and the
// string length only while the player's kite still flies. Reads the level's state; changes
// nothing in it.
#include <string>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::fight {

class Level_Hud_View final : public engine::Script {
  MANJA_SCRIPT(Level_Hud_View)
 public:
  engine::Ref<engine::Text> Count_TXT;  // "2/3"
  engine::Ref<engine::GameObject> Goal_Obj;
  engine::Ref<engine::Text> Goal_TXT;
  std::string Goal_Format;  // "{}" stands for the target
  float Goal_Seconds = 3.5f;
  engine::Ref<engine::GameObject> Distance_Obj;

  void Start() override;
  void Update() override;

 private:
  double started_ = 0;
};

}  // namespace manja::fight
