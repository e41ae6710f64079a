/*
 * Declares one script that is also the listener for its SDK's initialisation, loads and shows, so
 * requests go out through the VellumADS_ methods and their outcomes come back through the On
 * overrides. The two loaded flags and pending_track_ link the two sides. Because the SDK is handed
 * this object as a listener, OnDestroy has to deregister it.
 */
#pragma once
// The fifth network: the last resort of every chain. It listens to its SDK for
// initialisation, loads and shows; only a rewarded video watched to its end pays.
#include <string>

#include "ads/fifth_sdk.h"
#include "engine/script.h"

namespace manja::ads {

class AD_VellumAds_Manager : public engine::Script,
                             public fifth::InitializationListener,
                             public fifth::LoadListener,
                             public fifth::ShowListener {
  MANJA_SCRIPT(AD_VellumAds_Manager)
 public:
  static inline engine::Ref<AD_VellumAds_Manager> instance;

  bool _testMode = true;
  std::string VellumAds_gameId;
  fifth::BannerPosition bannerPosition = fifth::BannerPosition::BottomCenter;
  std::string BANNER_PLACEMENT = "banner";
  std::string _adUnitId = "Android_Interstitial";
  std::string _adUnitId_Reward = "Android_Rewarded";
  // Both flags are set by OnAdLoaded and cleared by OnShowFailure. True means that a load has
  // succeeded since the last failed show, not that an ad is ready at this moment.
  bool IS_Loaded_INS = false;
  bool IS_Loaded_RWD = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void VellumADS_ShowInterstitialAd();
  void VellumADS_ShowInterstitialAd_Extra_LAST();
  void VellumADS_Show_RWD_VIDEO();
  void VellumADS_ShowBanner();
  void VellumADS_HideBanner();
  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(fifth::InitializationError error,
                              const std::string& message) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, fifth::LoadError error,
                        const std::string& message) override;
  void OnShowFailure(const std::string& placement, fifth::ShowError error,
                     const std::string& message) override;
  void OnShowStart(const std::string& placement) override;
  void OnShowClick(const std::string& placement) override;
  void OnShowComplete(const std::string& placement, fifth::CompletionState state) override;

  const engine::OpTable& ops() const override;

 private:
  engine::Routine Wait_For_Starting_Load();
  // Takes the tracking number to report, which must not be 0, since OnShowStart reads 0 as nothing
  // pending.
  engine::Routine Interstitial_Wait(int track);
  void load(const std::string& placement);
  int pending_track_ = 0;  // tracking number of the interstitial being shown, 0 when none
};

}  // namespace manja::ads
