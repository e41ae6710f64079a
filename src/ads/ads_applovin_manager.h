#pragma once
// The second network: a rewarded interstitial in place of the primary's interstitial (chain
// step 2), an interstitial near the end of the chain (step 6), a rewarded video (rewarded
// chain step 2), and a banner and MRec for the loading scene. Failed loads back off
// exponentially, 2 s up to 64 s.
#include <string>

#include "ads/second_sdk.h"
#include "engine/script.h"

namespace manja::ads {

class ADS_AppLovin_Manager : public engine::Script {
  MANJA_SCRIPT(ADS_AppLovin_Manager)
 public:
  static inline engine::Ref<ADS_AppLovin_Manager> instance;

  std::string MaxSdkKey;
  std::string RewardedInterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string InterstitialAdUnitId_Last_Extra;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;

  void Awake() override;
  void Start() override;

  void Applovin_ShowRewardedInterstitialAd();
  void Applovin_ShowInterstitial_Extra_Last();
  void Applovin_ShowRewardedAd();
  void AppLovin_Banner_Show();
  void AppLovin_Banner_Hide();

  // Seconds the next load waits after `attempt` failures in a row.
  static float retry_delay(int attempt);

  const engine::OpTable& ops() const override;

 private:
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void OnSdkInitialized();
  struct FullScreenFormat;
  static const FullScreenFormat kFullScreenFormats[];
  void subscribe(second::Sdk& s, const FullScreenFormat& f);
  void subscribe_view(second::AdViewCallbacks& cb, const char* what);
  void back_off(int& counter, const std::string& line, second::ErrorCode code, const char* load_op);
  engine::Routine Rewarded_Interstitial_Wait();
  engine::Routine Interstitial_Extra_Wait();
};

}  // namespace manja::ads
