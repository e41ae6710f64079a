#pragma once
// The result panels in words a player reads at a glance: the stars held now and what this
// level changed, and on a win the coins of the level adding up (cut coins plus the level
// reward, which is what the wallet grew by). Reads the numbers the result sequences write
// into their labels and the wallet; writes only its own labels.
#include <string>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::fight {

class ResultsWords final : public engine::Script {
  MANJA_SCRIPT(ResultsWords)
 public:
  // The sequences' own labels, kept as they write them.
  engine::Ref<engine::Text> C_Result_S_TXT, F_Result_S_TXT, LVL_EarnCoin_TXT;
  engine::Ref<engine::GameObject> LevelUP_Can, GameOver_Can;
  // Ours, and their phrases ({0}, {1}, {2} stand for the numbers).
  engine::Ref<engine::Text> won_stars, won_coins, lost_stars;
  std::string won_stars_format;   // stars held, stars gained
  std::string won_coins_format;   // cut coins, level reward, both together
  std::string lost_stars_format;  // stars held, stars taken
  std::string kept_stars_format;  // stars held (none taken)

  void Start() override;
  void Update() override;

 private:
  int wallet_at_start_ = 0;
};

// The last whole number in a label's text ("Reward : 200" -> 200, "- 2" -> 2); 0 if none.
int last_number(const std::string& text);

}  // namespace manja::fight
