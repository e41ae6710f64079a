#pragma once
// The fourth network: step 4 of both chains, with a new SDK object for every load. The
// callbacks act on the manager's fields, whichever object raised them.
#include <memory>
#include <string>

#include "ads/fourth_sdk.h"
#include "engine/script.h"

namespace manja::ads {

class AD_FBAds_Manager : public engine::Script {
  MANJA_SCRIPT(AD_FBAds_Manager)
 public:
  static inline engine::Ref<AD_FBAds_Manager> instance;

  std::shared_ptr<fourth::Interstitial> interstitialAd;
  std::shared_ptr<fourth::AdView> adView;
  std::shared_ptr<fourth::RewardedVideo> rewardedVideoAd;
  bool isInterstitialLoaded = false;
  std::string Bannerid;
  std::string Interstitialid;
  std::string Rewardvideoid;
  bool isLoaded = false;
  bool didClose = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowInterstitial();
  void ShowRewardedVideo();
  void Show_Banner_ADS();
  void HideBanner_ADS();
  void LoadInterstitial();
  void LoadRewardedVideo();
  void LoadBanner();

  const engine::OpTable& ops() const override;

 private:
  engine::Routine Interstitial_Wait();
};

}  // namespace manja::ads
