/*
 * Loads and shows the fourth network's interstitials, rewarded videos and banners, and passes the
 * request to another network when it has nothing to show. Each load creates an SDK object,
 * attaches its callbacks and then starts it; for the two full-screen kinds the callbacks set a
 * loaded flag, which the show methods test and clear. Closing a full-screen ad starts the next
 * load, so that one can be waiting for the next request. Rewards and canvas changes go through
 * facade(), which is tested for null at each use.
 */
#include "ads/ad_fbads_manager.h"

#include "ads/ad_ironsourceads_manager.h"
#include "ads/ad_sdks.h"
#include "ads/ad_vellumads_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/internet.h"
#include "ads/live.h"
#include "engine/log.h"
#include "engine/persistent.h"

namespace manja::ads {

using namespace fourth;

namespace {

// Seconds between the facade's dialog and the interstitial it announces.
constexpr float kWaitSeconds = 1.1f;
constexpr int kBannerHeight = 50;

}  // namespace

void AD_FBAds_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

// An empty id skips the early load for that kind of ad. Banners are not loaded here: they wait for
// LoadBanner.
void AD_FBAds_Manager::Start() {
  if (!Interstitialid.empty()) LoadInterstitial();
  if (!Rewardvideoid.empty()) LoadRewardedVideo();
}

void AD_FBAds_Manager::OnDestroy() {
  if (interstitialAd) interstitialAd->dispose();
  engine::debug_log("InterstitialAdTest was destroyed!");
}

void AD_FBAds_Manager::LoadInterstitial() {
  interstitialAd = sdks().fourth->create_interstitial(Interstitialid);
  Interstitial& ad = *interstitialAd;
  ad.register_for_callbacks(game_object()->handle());
  ad.did_load = while_live(this, [](AD_FBAds_Manager& m) {
    engine::debug_log("Interstitial ad loaded.");
    m.isInterstitialLoaded = true;
  });
  // A failure is only logged, with no retry; the next attempt comes with a later ShowInterstitial
  // call.
  ad.did_fail_with_error = [](const std::string& error) {
    engine::debug_log("Interstitial ad failed to load with error: " + error);
  };
  ad.will_log_impression = [] { engine::debug_log("Interstitial ad logged impression."); };
  ad.did_click = [] { engine::debug_log("Interstitial ad clicked."); };
  ad.did_close = while_live(this, [](AD_FBAds_Manager& m) {
    engine::debug_log("Interstitial ad did close.");
    if (m.interstitialAd) m.interstitialAd->dispose();
    m.LoadInterstitial();
  });
  // Started last, so a result raised inside load() already finds its callbacks.
  ad.load();
}

void AD_FBAds_Manager::LoadRewardedVideo() {
  RewardData reward{"USER_ID", "REWARD_ID"};
  rewardedVideoAd = sdks().fourth->create_rewarded_video(Rewardvideoid, reward);
  RewardedVideo& ad = *rewardedVideoAd;
  ad.register_for_callbacks(game_object()->handle());
  ad.did_load = while_live(this, [](AD_FBAds_Manager& m) {
    engine::debug_log("RewardedVideo ad loaded.");
    m.isLoaded = true;
    m.didClose = false;
  });
  ad.did_fail_with_error = [](const std::string& error) {
    engine::debug_log("RewardedVideo ad failed to load with error: " + error);
  };
  ad.will_log_impression = [] { engine::debug_log("RewardedVideo ad logged impression."); };
  ad.did_click = [] { engine::debug_log("RewardedVideo ad clicked."); };
  ad.did_succeed = [] { engine::debug_log("Rewarded video ad validated by server"); };
  ad.did_fail = [] {
    engine::debug_log("Rewarded video ad not validated, or no response from server");
  };
  ad.did_close = while_live(this, [](AD_FBAds_Manager& m) {
    engine::debug_log("Rewarded video ad did close.");
    // Set before the reload, because did_load puts didClose back to false.
    m.didClose = true;
    if (m.rewardedVideoAd) m.rewardedVideoAd->dispose();
    m.LoadRewardedVideo();
  });
  // This is the event that pays the reward; did_succeed and did_fail only write to the log.
  ad.complete = [] {
    if (auto* f = facade()) f->AIO_RWD_VIDEO_SUCCESS();
  };
  ad.activity_destroyed = while_live(this, [](AD_FBAds_Manager& m) {
    // An ordinary close has already set didClose, so only a video destroyed without one is logged.
    if (m.didClose) return;
    engine::debug_log("Rewarded video activity destroyed without being closed first.");
    engine::debug_log("Game should resume. User should not get a reward.");
  });
  ad.load();
}

void AD_FBAds_Manager::LoadBanner() {
  // The old view goes first, so that two banners never compete for the bottom of the screen.
  if (adView) adView->dispose();
  adView = sdks().fourth->create_ad_view(Bannerid, kBannerHeight);
  AdView& view = *adView;
  view.register_for_callbacks(game_object()->handle());
  view.did_load = while_live(this, [](AD_FBAds_Manager& m) {
    engine::debug_log("Banner loaded.");
    if (m.adView) m.adView->show(AdPosition::Bottom);
    if (auto* f = facade()) f->Show_Baanner_Canvas_Object();
  });
  view.did_fail_with_error = [](const std::string& error) {
    engine::debug_log("Banner failed to load with error: " + error);
    // The failed banner request moves on to the third network, which shows its own.
    if (auto* third = AD_IronSourceAds_Manager::instance.get()) third->Show_Banner_ADS();
  };
  view.will_log_impression = [] { engine::debug_log("Banner logged impression."); };
  view.did_click = [] { engine::debug_log("Banner clicked."); };
  view.load();
}

void AD_FBAds_Manager::ShowInterstitial() {
  if (isInterstitialLoaded) {
    start_routine(Interstitial_Wait());
  } else {
    // The new load serves a later call; the present request goes to the fifth network.
    LoadInterstitial();
    if (auto* fifth = AD_VellumAds_Manager::instance.get()) fifth->VellumADS_ShowInterstitialAd();
  }
  engine::debug_log("Show Int");
}

engine::Routine AD_FBAds_Manager::Interstitial_Wait() {
  if (auto* f = facade()) f->ADS_Coming_Dialog_Show();
  co_await engine::seconds(kWaitSeconds);
  // Tested again after the wait: two calls within 1.1 seconds both start this routine, and the
  // first one through clears the flag.
  if (!isInterstitialLoaded) co_return;
  if (interstitialAd) interstitialAd->show();
  // Cleared before the reload, so a did_load raised during that call is not overwritten.
  isInterstitialLoaded = false;
  LoadInterstitial();
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(4);
}

void AD_FBAds_Manager::ShowRewardedVideo() {
  // Without a connection nothing is loaded or handed over; the call only logs.
  if (internet_reachable()) {
    if (isLoaded) {
      if (rewardedVideoAd) rewardedVideoAd->show();
      // No reload is needed here, since did_close starts it.
      isLoaded = false;
    } else {
      LoadRewardedVideo();
      if (auto* fifth = AD_VellumAds_Manager::instance.get()) fifth->VellumADS_Show_RWD_VIDEO();
    }
  }
  engine::debug_log("Show Reward Video");
}

void AD_FBAds_Manager::Show_Banner_ADS() {
  LoadBanner();
  engine::debug_log("Show Banner");
}

// Disposes of the view instead of hiding it, so the next banner goes through a full LoadBanner.
void AD_FBAds_Manager::HideBanner_ADS() {
  if (adView) adView->dispose();
  engine::debug_log("Hide Banner");
}

const engine::OpTable& AD_FBAds_Manager::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("ShowInterstitial", &AD_FBAds_Manager::ShowInterstitial)
          .add("ShowRewardedVideo", &AD_FBAds_Manager::ShowRewardedVideo)
          .add("Show_Banner_ADS", &AD_FBAds_Manager::Show_Banner_ADS)
          .add("HideBanner_ADS", &AD_FBAds_Manager::HideBanner_ADS)
          .add("LoadInterstitial", &AD_FBAds_Manager::LoadInterstitial)
          .add("LoadRewardedVideo", &AD_FBAds_Manager::LoadRewardedVideo)
          .add("LoadBanner", &AD_FBAds_Manager::LoadBanner);
  return table;
}

}  // namespace manja::ads
