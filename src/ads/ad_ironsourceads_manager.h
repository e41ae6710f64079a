#pragma once
// The third network: step 3 of both chains and the first fallback for banners. Its
// interstitial is reloaded every 10 seconds while the internet is there; rewarded videos are
// kept loaded by the SDK itself.
#include <string>

#include "engine/script.h"

namespace manja::ads {

class AD_IronSourceAds_Manager : public engine::Script {
  MANJA_SCRIPT(AD_IronSourceAds_Manager)
 public:
  static inline engine::Ref<AD_IronSourceAds_Manager> instance;

  std::string appKey;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void ShowInterstitial();
  void ShowRewardedVideo();
  void Show_Banner_ADS();
  void HideBanner_ADS();
  void LoadInterstitial();
  bool IsRewardVideoAvailable() const;

  const engine::OpTable& ops() const override;

 private:
  engine::Routine Load_INS_ADS_Every_10sec();
  engine::Routine Interstitial_Wait();
};

}  // namespace manja::ads
