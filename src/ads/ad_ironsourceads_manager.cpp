/*
 * Drives the third network's SDK and passes outcomes on to the facade or to another network's
 * manager. Start subscribes the handlers, initialises the SDK and sets going a routine that keeps
 * an interstitial in stock. A show request plays an ad that is ready; otherwise it goes on to the
 * fourth network's manager. The facade and the other managers are looked up at each use and
 * skipped when absent.
 */
#include "ads/ad_ironsourceads_manager.h"

#include "ads/ad_fbads_manager.h"
#include "ads/ad_sdks.h"
#include "ads/ad_vellumads_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/internet.h"
#include "engine/log.h"
#include "engine/persistent.h"

namespace manja::ads {

using namespace third;

namespace {

constexpr float kReloadSeconds = 10;
constexpr float kWaitSeconds = 1.1f;

Sdk& sdk() {
  return *sdks().third;
}

}  // namespace

void AD_IronSourceAds_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

void AD_IronSourceAds_Manager::Start() {
  Sdk& s = sdk();
  s.validate_integration();
  s.init(appKey);
  // The manager lives for the run; the SDK's handlers only reach it while it does.
  s.on_rewarded_video_rewarded = [](const Placement&) {
    if (auto* f = facade()) f->AIO_RWD_VIDEO_SUCCESS();
    // Looked up again rather than reused, since paying the reward runs outside targets and the
    // facade may be gone afterwards.
    if (auto* f = facade()) f->BT_Show_App_Promotion();
  };
  s.on_rewarded_video_show_failed = [](const Error& e) {
    engine::debug_log("vellum-script: I got RewardedVideoAdShowFailedEvent, code :  " +
                      std::to_string(e.code) + ", description : " + e.description);
  };
  s.on_rewarded_video_clicked = [](const Placement& p) {
    engine::debug_log("vellum-script: I got RewardedVideoAdClickedEvent, name = " + p.reward_name);
  };
  s.on_banner_load_failed = [](const Error& e) {
    engine::debug_log("vellum-script: I got banner VideoAdShowFailedEvent, code :  " +
                      std::to_string(e.code) + ", description : " + e.description);
    // A banner that fails to load here is replaced by the fifth network's.
    if (auto* fifth = AD_VellumAds_Manager::instance.get()) fifth->VellumADS_ShowBanner();
  };
  LoadInterstitial();
  start_routine(Load_INS_ADS_Every_10sec());
}

engine::Routine AD_IronSourceAds_Manager::Load_INS_ADS_Every_10sec() {
  for (;;) {
    co_await engine::seconds(kReloadSeconds);
    // This poll also serves as the retry: a load that fails at second 3 is asked for again at
    // second 10, and an interstitial that has been shown is replaced the same way.
    if (internet_reachable() && !sdk().is_interstitial_ready()) LoadInterstitial();
  }
}

void AD_IronSourceAds_Manager::LoadInterstitial() {
  sdk().load_interstitial();
}

void AD_IronSourceAds_Manager::ShowInterstitial() {
  if (sdk().is_interstitial_ready()) {
    start_routine(Interstitial_Wait());
    return;
  }
  // The load is for a later request; this one moves on to the fourth network without waiting for
  // it.
  LoadInterstitial();
  if (auto* fourth = AD_FBAds_Manager::instance.get()) fourth->ShowInterstitial();
}

engine::Routine AD_IronSourceAds_Manager::Interstitial_Wait() {
  if (auto* f = facade()) f->ADS_Coming_Dialog_Show();
  co_await engine::seconds(kWaitSeconds);
  // Readiness is tested again because it may have changed during the 1.1 s wait. If so, the
  // routine ends with nothing shown or counted.
  if (!sdk().is_interstitial_ready()) co_return;
  sdk().show_interstitial();
  // The 3 is this network's place in the facade's interstitial names, counted from 1.
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(3);
}

void AD_IronSourceAds_Manager::ShowRewardedVideo() {
  // Offline, the request ends here and the fourth network is not tried either.
  if (!internet_reachable()) return;
  if (sdk().is_rewarded_video_available()) {
    sdk().show_rewarded_video();
    return;
  }
  if (auto* fourth = AD_FBAds_Manager::instance.get()) fourth->ShowRewardedVideo();
}

bool AD_IronSourceAds_Manager::IsRewardVideoAvailable() const {
  return sdk().is_rewarded_video_available();
}

void AD_IronSourceAds_Manager::Show_Banner_ADS() {
  sdk().load_banner(BannerSize::Banner, BannerPosition::Bottom);
  sdk().display_banner();
  if (internet_reachable())
    if (auto* f = facade()) f->Show_Baanner_Canvas_Object();
}

void AD_IronSourceAds_Manager::HideBanner_ADS() {
  sdk().hide_banner();
}

void AD_IronSourceAds_Manager::OnApplicationPause(bool paused) {
  sdk().on_application_pause(paused);
}

const engine::OpTable& AD_IronSourceAds_Manager::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("ShowInterstitial", &AD_IronSourceAds_Manager::ShowInterstitial)
          .add("ShowRewardedVideo", &AD_IronSourceAds_Manager::ShowRewardedVideo)
          .add("Show_Banner_ADS", &AD_IronSourceAds_Manager::Show_Banner_ADS)
          .add("HideBanner_ADS", &AD_IronSourceAds_Manager::HideBanner_ADS)
          .add("LoadInterstitial", &AD_IronSourceAds_Manager::LoadInterstitial);
  return table;
}

}  // namespace manja::ads
