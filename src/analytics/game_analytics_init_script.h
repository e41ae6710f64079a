#pragma once
// The analytics front. A silent hook until analytics is built: nothing creates it yet.
#include <string>

#include "engine/script.h"

namespace manja::analytics {

class GameAnalytics_INIT_Script : public engine::Script {
  MANJA_SCRIPT(GameAnalytics_INIT_Script)
 public:
  static inline engine::Ref<GameAnalytics_INIT_Script> instance;

  void LEVEL_START_Count(int /*level*/) {}
  void LEVEL_Comp_Count(int /*level*/, int /*score*/) {}
  void LEVEL_FAIL_Count(int /*level*/) {}
  void Show_Tracking(std::string /*name*/, std::string /*placement*/) {}
};

}  // namespace manja::analytics
