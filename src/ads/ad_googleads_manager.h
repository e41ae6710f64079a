#pragma once
// The primary network: banners, interstitials, rewarded videos and app-open ads. What it
// cannot show it hands on: banners to the third network, interstitials and rewarded videos
// to the second. The close flags tell a return from the game's own full-screen ad from a
// genuine return of the player, who then gets an app-open ad younger than four hours.
#include <memory>
#include <optional>
#include <string>

#include "ads/primary_sdk.h"
#include "engine/script.h"

namespace manja::ads {

class AD_GoogleAds_Manager : public engine::Script {
  MANJA_SCRIPT(AD_GoogleAds_Manager)
 public:
  static inline engine::Ref<AD_GoogleAds_Manager> instance;
  static constexpr double APPOPEN_TIMEOUT = 4 * 60 * 60;  // seconds

  std::string adUnitId_Banner;
  std::string adUnitId_INST;
  std::string adUnitId_RWD_Video;
  std::string adUnitId_AppOpen;

  std::shared_ptr<primary::BannerView> bannerView;
  std::shared_ptr<primary::InterstitialAd> interstitialAd;
  std::shared_ptr<primary::RewardedAd> rewardedAd;
  std::shared_ptr<primary::AppOpenAd> appOpenAd;
  std::optional<double> appOpenExpireTime;  // device local seconds since the epoch
  float currentTime = 0;
  bool isShowingAd = false;
  bool IS_Banner_Loaded = false;
  bool IS_Video_Loaded = false;
  bool interClose = false;
  bool rewardClose = false;

  AD_GoogleAds_Manager();
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;

  void Show_Banner_ADS();
  void RequestBannerAd();
  void FAil_TO_NextBanner_Show();
  void Hide_Banner_ADS();
  void DestroyBannerAd();
  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();
  void Get_Reward_Success();
  void Call_For_Ads_Preload();

  void RequestAndLoadAppOpenAd();
  void DestroyAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  void ShowAppOpenAd();
  void LoadAd();
  void ShowAdIfAvailable();
  bool CanShowAds() const { return true; }
  bool IsAdAvailable() const;
  enum class AppState { Background, Foreground };
  void OnAppStateChanged(AppState state);

  const engine::OpTable& ops() const override;

 private:
  engine::Routine Preload();
  static primary::AdRequest new_request();
  static double local_now();
  // RequestAndLoadAppOpenAd's loader or LoadAd's.
  enum class AppOpenLoader { Timed, AppState };
  void load_app_open(AppOpenLoader loader);
  void load_app_open_again(AppOpenLoader loader);
  void subscribe_app_open(primary::AppOpenAd& ad, AppOpenLoader loader);
};

}  // namespace manja::ads
