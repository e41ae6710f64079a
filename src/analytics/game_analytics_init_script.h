#pragma once
// The analytics front: it initialises the analytics SDK once per run (after the tracking
// consent prompt on iOS) and sends the game's two kinds of records, ad events and
// progression events.
#include <string>

#include "engine/script.h"

namespace manja::analytics {

class GameAnalytics_INIT_Script : public engine::Script {
  MANJA_SCRIPT(GameAnalytics_INIT_Script)
 public:
  static inline engine::Ref<GameAnalytics_INIT_Script> instance;

  void Awake() override;
  void Start() override;

  void Show_Tracking(std::string name, std::string ID_String);
  void Click_Tracking(std::string name, std::string ID_String);
  void Click_Tracking_RWD_ADS(std::string name, std::string ID_String);
  void ADS_FAil_Count(int val);
  void LEVEL_START_Count(int val);
  void LEVEL_Comp_Count(int val, int score);
  void LEVEL_FAIL_Count(int val);

  const engine::OpTable& ops() const override;
};

}  // namespace manja::analytics
