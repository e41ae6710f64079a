#pragma once
// From level 3 on, shows the no-internet canvas while the device is offline; checks every 2 s.
#include "engine/game_object.h"
#include "engine/script.h"

namespace manja::home {

class Check_Internet_Repeat final : public engine::Script {
  MANJA_SCRIPT(Check_Internet_Repeat)
 public:
  engine::Ref<engine::GameObject> NoNet_Canvas_Obj;

  void OnEnable() override;

 private:
  engine::Routine Wait_Check_NetConnection();
};

}  // namespace manja::home
