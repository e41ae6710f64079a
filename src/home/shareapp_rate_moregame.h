#pragma once
// Share a download link, rate the game in the store (which ends the rate prompts for good)
// and open the maker's page of games.
#include <string>

#include "engine/script.h"

namespace manja::home {

class ShareApp_Rate_MoreGame final : public engine::Script {
  MANJA_SCRIPT(ShareApp_Rate_MoreGame)
 public:
  const engine::OpTable& ops() const override;

  void BT_shareText_URL();
  void BT_RateUS();
  void BT_MoreGame();

 private:
  std::string subject;
  std::string body;
};

}  // namespace manja::home
