/*
 * Runs the fifth network's ads by asking its SDK for work and waiting for the listener calls.
 * Loads end in OnAdLoaded, which sets the flag that the show methods test; shows end in
 * OnShowStart, OnShowFailure or OnShowComplete, which report to the facade and load again. An
 * interstitial that is not loaded goes to the second network, which may come back through
 * VellumADS_ShowInterstitialAd_Extra_LAST, where the chain stops. The tracking number travels from
 * Interstitial_Wait to OnShowStart in pending_track_.
 */
#include "ads/ad_vellumads_manager.h"

#include "ads/ad_event.h"
#include "ads/ad_googleads_manager.h"
#include "ads/ad_sdks.h"
#include "ads/ads_applovin_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/internet.h"
#include "engine/log.h"
#include "engine/persistent.h"

namespace manja::ads {

using namespace fifth;

namespace {

constexpr float kStartingLoadDelay = 1;
constexpr float kWaitSeconds = 1.1f;

Sdk& sdk() {
  return *sdks().fifth;
}

}  // namespace

void AD_VellumAds_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

void AD_VellumAds_Manager::Start() {
  InitializeAds();
  start_routine(Wait_For_Starting_Load());
}

// The casts choose among the remove_listener overloads: a plain this converts equally well to all
// three listener bases and would be ambiguous.
void AD_VellumAds_Manager::OnDestroy() {
  // The SDK must not call a listener that is gone.
  sdk().remove_listener(static_cast<InitializationListener*>(this));
  sdk().remove_listener(static_cast<LoadListener*>(this));
  sdk().remove_listener(static_cast<ShowListener*>(this));
}

void AD_VellumAds_Manager::load(const std::string& placement) {
  sdk().load(placement, this);
}

// The loads are requested without waiting for OnInitializationComplete; Wait_For_Starting_Load
// asks for both again a second after Start.
void AD_VellumAds_Manager::InitializeAds() {
  sdk().initialize(VellumAds_gameId, _testMode, this);
  load(_adUnitId);
  load(_adUnitId_Reward);
}

engine::Routine AD_VellumAds_Manager::Wait_For_Starting_Load() {
  co_await engine::seconds(kStartingLoadDelay);
  load(_adUnitId);
  load(_adUnitId_Reward);
}

void AD_VellumAds_Manager::VellumADS_ShowInterstitialAd() {
  report_ad_event("TEST_AD_VL", "TEST_AD_VL");
  if (IS_Loaded_INS) {
    // The argument tells the two entry points apart in tracking: 5 for a first request, 7 for one
    // that came back from the second network.
    start_routine(Interstitial_Wait(5));
    return;
  }
  load(_adUnitId);
  if (auto* second = ADS_AppLovin_Manager::instance.get())
    second->Applovin_ShowInterstitial_Extra_Last();
}

// Hands on to no other network. Calling the second network from here would let two unloaded
// networks pass the request back and forth without end.
void AD_VellumAds_Manager::VellumADS_ShowInterstitialAd_Extra_LAST() {
  if (IS_Loaded_INS) {
    start_routine(Interstitial_Wait(7));
    return;
  }
  load(_adUnitId);
}

engine::Routine AD_VellumAds_Manager::Interstitial_Wait(int track) {
  if (auto* f = facade()) f->ADS_Coming_Dialog_Show();
  co_await engine::seconds(kWaitSeconds);
  // Reported once the show has started: a placement still reloading fails to show, and a
  // failed show is not an interstitial shown.
  pending_track_ = track;
  sdk().show(_adUnitId, this);
}

// A video that is not loaded is only requested for a later call; nothing is shown and no other
// network is asked.
void AD_VellumAds_Manager::VellumADS_Show_RWD_VIDEO() {
  if (IS_Loaded_RWD) {
    sdk().show(_adUnitId_Reward, this);
    return;
  }
  load(_adUnitId_Reward);
}

void AD_VellumAds_Manager::VellumADS_ShowBanner() {
  sdk().set_banner_position(bannerPosition);
  sdk().show_banner(BANNER_PLACEMENT);
  if (internet_reachable())
    if (auto* f = facade()) f->Show_Baanner_Canvas_Object();
}

void AD_VellumAds_Manager::VellumADS_HideBanner() {
  sdk().hide_banner(false);
}

void AD_VellumAds_Manager::OnInitializationComplete() {
  engine::debug_log("Vellum Ads initialization complete.");
}

void AD_VellumAds_Manager::OnInitializationFailed(InitializationError error,
                                                  const std::string& message) {
  engine::debug_log(std::string("Vellum Ads Initialization Failed: ") + error_name(error) + " - " +
                    message);
}

void AD_VellumAds_Manager::OnAdLoaded(const std::string& placement) {
  if (placement == _adUnitId) IS_Loaded_INS = true;
  if (placement == _adUnitId_Reward) IS_Loaded_RWD = true;
}

// Only logged, with no retry here. The next show request finds the flag unset and loads again.
void AD_VellumAds_Manager::OnAdFailedToLoad(const std::string& placement, LoadError error,
                                            const std::string& message) {
  engine::debug_log("Error loading Ad Unit: " + placement + " - " + error_name(error) + " - " +
                    message);
}

void AD_VellumAds_Manager::OnShowFailure(const std::string& placement, ShowError error,
                                         const std::string& message) {
  engine::debug_log("Error showing Ad Unit " + placement + ": " + error_name(error) + " - " +
                    message);
  if (placement == _adUnitId) {
    // Dropped so that a later show cannot report the number of this failed one.
    pending_track_ = 0;
    // Cleared before load is called, so that an OnAdLoaded arriving during that call is not
    // overwritten.
    IS_Loaded_INS = false;
    load(_adUnitId);
  }
  if (placement == _adUnitId_Reward) {
    IS_Loaded_RWD = false;
    load(_adUnitId_Reward);
  }
}

// Reports an interstitial once: the number is taken and zeroed before the facade is called, so
// with 5 pending a second start event finds 0 and returns. Rewarded videos are not tracked here.
void AD_VellumAds_Manager::OnShowStart(const std::string& placement) {
  if (placement != _adUnitId || pending_track_ == 0) return;
  int track = pending_track_;
  pending_track_ = 0;
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(track);
}

void AD_VellumAds_Manager::OnShowClick(const std::string&) {}

void AD_VellumAds_Manager::OnShowComplete(const std::string& placement, CompletionState state) {
  if (placement == _adUnitId_Reward && state == CompletionState::Completed) {
    engine::debug_log("Vellum Ads Rewarded Ad Completed");
    if (auto* f = facade()) f->AIO_RWD_VIDEO_SUCCESS();
    load(_adUnitId_Reward);
  } else {
    load(_adUnitId);
  }
  if (auto* f = facade()) f->BT_Show_App_Promotion();
  // Set after an interstitial as well as a rewarded video, so that the primary manager can tell
  // this return to the game from the player's own.
  if (auto* primary = AD_GoogleAds_Manager::instance.get()) primary->rewardClose = true;
}

const engine::OpTable& AD_VellumAds_Manager::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("VellumADS_ShowInterstitialAd", &AD_VellumAds_Manager::VellumADS_ShowInterstitialAd)
          .add("VellumADS_ShowInterstitialAd_Extra_LAST",
               &AD_VellumAds_Manager::VellumADS_ShowInterstitialAd_Extra_LAST)
          .add("VellumADS_Show_RWD_VIDEO", &AD_VellumAds_Manager::VellumADS_Show_RWD_VIDEO)
          .add("VellumADS_ShowBanner", &AD_VellumAds_Manager::VellumADS_ShowBanner)
          .add("VellumADS_HideBanner", &AD_VellumAds_Manager::VellumADS_HideBanner)
          .add("InitializeAds", &AD_VellumAds_Manager::InitializeAds);
  return table;
}

}  // namespace manja::ads
