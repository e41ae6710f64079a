#pragma once
// The ad button script of the game's screens: a banner as the screen opens, and the
// money-video button (+2500 coins when the video pays).
#include "engine/script.h"

namespace manja::ads {

class Call_ADS_Method : public engine::Script {
  MANJA_SCRIPT(Call_ADS_Method)
 public:
  void Start() override;

  void ADS_BannerAD_Show_Bottom();
  void ADS_BannerAD_Hide();
  void ADS_Admob_Int_Show();
  void ADS_Admob_Reward_Show();

  const engine::OpTable& ops() const override;
};

}  // namespace manja::ads
