/*
 * Runs the second network: three full-screen formats described by one table, plus a banner and an
 * MRec view. Start sets the key and initialises the SDK; OnSdkInitialized then subscribes the
 * handlers and requests the first ads, so nothing is loaded before that event. Each full-screen
 * format keeps itself supplied, loading again after a dismissal or failed display at once and
 * after a failed load with a growing delay. A show request that finds no ad asks for a load and
 * passes the request to the third network, or to the fifth for the extra interstitial.
 */
#include "ads/ads_applovin_manager.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_event.h"
#include "ads/ad_ironsourceads_manager.h"
#include "ads/ad_sdks.h"
#include "ads/ad_vellumads_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/live.h"
#include "engine/log.h"
#include "engine/persistent.h"

namespace manja::ads {

using namespace second;

namespace {

constexpr float kWaitSeconds = 1.1f;
constexpr int kMaxExponent = 6;

// The second member of the SDK set must not be null, as it is dereferenced here on each call.
Sdk& sdk() {
  return *sdks().second;
}

void log_code(const std::string& line, ErrorCode code) {
  engine::debug_log(line + error_code_name(code));
}

// Takes a pointer to a facade method so that the format table can name its reports. A null pointer
// means that the format has nothing to tell, and a missing facade drops the report.
void tell_facade(void (AIO_Ads_Manager::*report)()) {
  if (!report) return;
  if (auto* f = facade()) (f->*report)();
}

}  // namespace

// Doubles the wait with each failure and caps the exponent, not the counter: attempt 1 gives 2
// seconds, 3 gives 8, 6 gives 64, and 7 or more still 64.
float ADS_AppLovin_Manager::retry_delay(int attempt) {
  return static_cast<float>(std::pow(2.0, std::min(kMaxExponent, attempt)));
}

void ADS_AppLovin_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

void ADS_AppLovin_Manager::Start() {
  // Set before initialize_sdk so that the event cannot be missed, however soon it comes.
  sdk().on_sdk_initialized = while_live(
      this, [](ADS_AppLovin_Manager& m, const SdkConfiguration&) { m.OnSdkInitialized(); });
  sdk().set_sdk_key(MaxSdkKey);
  sdk().initialize_sdk();
}

// The counter is raised first, so the first failure after a successful load waits 2 seconds, not
// 1. It is a reference to the format's own counter, so one format's failures do not slow the
// others.
void ADS_AppLovin_Manager::back_off(int& counter, const std::string& line, ErrorCode code,
                                    const char* load_op) {
  ++counter;
  float delay = retry_delay(counter);
  log_code(line, code);
  invoke(load_op, delay);
}

// The three full-screen formats differ only in their words, their retry counter, their load
// operation and what a dismissal or a paid event tells the facade; the plain interstitial
// says nothing as it shows, is clicked or rewards.
struct ADS_AppLovin_Manager::FullScreenFormat {
  const char* name;
  // Exactly one of plain and rewarded is set in each row, and the other is null; subscribe relies
  // on this to choose the callback set.
  InterstitialCallbacks Sdk::*plain;
  RewardedCallbacks Sdk::*rewarded;
  int ADS_AppLovin_Manager::*retries;
  // The load operation appears twice: by name for the delayed invoke in back_off, and as a method
  // pointer below for immediate calls. Both must mean the same method, and the name must match its
  // entry in ops().
  const char* load_op;
  void (ADS_AppLovin_Manager::*load)();
  void (AIO_Ads_Manager::*after_hidden)();
  void (AIO_Ads_Manager::*after_paid)();
};

// For the rewarded ad it is the paid event that tells the facade of success; the reward event
// itself is only logged. The rewarded interstitial reports a promotion on both dismissal and
// payment.
const ADS_AppLovin_Manager::FullScreenFormat ADS_AppLovin_Manager::kFullScreenFormats[] = {
    {"Interstitial", &Sdk::interstitial, nullptr, &ADS_AppLovin_Manager::interstitialRetryAttempt,
     "LoadInterstitial", &ADS_AppLovin_Manager::LoadInterstitial, nullptr, nullptr},
    {"Rewarded ad", nullptr, &Sdk::rewarded, &ADS_AppLovin_Manager::rewardedRetryAttempt,
     "LoadRewardedAd", &ADS_AppLovin_Manager::LoadRewardedAd,
     &AIO_Ads_Manager::BT_Show_App_Promotion, &AIO_Ads_Manager::AIO_RWD_VIDEO_SUCCESS},
    {"Rewarded interstitial ad", nullptr, &Sdk::rewarded_interstitial,
     &ADS_AppLovin_Manager::rewardedInterstitialRetryAttempt, "LoadRewardedInterstitialAd",
     &ADS_AppLovin_Manager::LoadRewardedInterstitialAd, &AIO_Ads_Manager::BT_Show_App_Promotion,
     &AIO_Ads_Manager::BT_Show_App_Promotion},
};

void ADS_AppLovin_Manager::OnSdkInitialized() {
  engine::debug_log("MAX SDK Initialized");
  Sdk& s = sdk();
  for (const FullScreenFormat& f : kFullScreenFormats) {
    // Handlers go in before the load, so that the outcome of the very first request is heard and a
    // failure starts the back-off.
    subscribe(s, f);
    (this->*f.load)();
  }
  subscribe_view(s.banner, "Banner");
  s.create_banner(BannerAdUnitId, AdViewPosition::TopLeft);
  s.set_banner_background_color(BannerAdUnitId, Color{0, 0, 0, 1});
  subscribe_view(s.mrec, "MRec");
  s.create_mrec(MRecAdUnitId, AdViewPosition::TopRight);
}

// Fills one format's callbacks from its table row. The handlers keep a reference to the row, which
// is sound because the table is static and outlives them; the name is copied into each. Handlers
// that touch the manager are wrapped in while_live, and the rest use only the row and the name.
void ADS_AppLovin_Manager::subscribe(Sdk& s, const FullScreenFormat& f) {
  const std::string name = f.name;
  // Both callback sets are handled through the type they share; only on_reward_received needs the
  // rewarded type itself.
  InterstitialCallbacks& cb = f.rewarded ? s.*f.rewarded : s.*f.plain;
  cb.on_loaded =
      while_live(this, [&f, name](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
        engine::debug_log(name + " loaded");
        // A success ends the run of failures, so the next failed load starts again from the
        // shortest delay.
        m.*f.retries = 0;
      });
  cb.on_load_failed =
      while_live(this, [&f, name](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e) {
        m.back_off(m.*f.retries, name + " failed to load with error code: ", e.code, f.load_op);
      });
  // A failed display loads again at once and leaves the retry counter alone; only failed loads
  // back off.
  cb.on_display_failed = while_live(this, [&f, name](ADS_AppLovin_Manager& m, const std::string&,
                                                     const ErrorInfo& e, const AdInfo&) {
    log_code(name + " failed to display with error code: ", e.code);
    (m.*f.load)();
  });
  cb.on_hidden =
      while_live(this, [&f, name](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
        engine::debug_log(name + " dismissed");
        (m.*f.load)();
        tell_facade(f.after_hidden);
      });
  cb.on_revenue_paid = [&f, name](const std::string&, const AdInfo&) {
    engine::debug_log(name + " revenue paid");
    tell_facade(f.after_paid);
  };
  // The plain interstitial stops here, without handlers for display, click or reward.
  if (!f.rewarded) return;
  cb.on_displayed = [name](const std::string&, const AdInfo&) {
    engine::debug_log(name + " displayed");
  };
  cb.on_clicked = [name](const std::string&, const AdInfo&) {
    engine::debug_log(name + " clicked");
  };
  (s.*f.rewarded).on_reward_received = [name](const std::string&, const Reward&, const AdInfo&) {
    engine::debug_log(name + " received reward");
  };
}

// The views only log. No load is repeated from here and the facade is told nothing, so a failed
// banner does not move on to another network by this path.
void ADS_AppLovin_Manager::subscribe_view(AdViewCallbacks& cb, const char* what) {
  const std::string name = std::string(what) + " ad";
  cb.on_loaded = [name](const std::string&, const AdInfo&) { engine::debug_log(name + " loaded"); };
  cb.on_load_failed = [name](const std::string&, const ErrorInfo& e) {
    log_code(name + " failed to load with error code: ", e.code);
  };
  cb.on_clicked = [name](const std::string&, const AdInfo&) {
    engine::debug_log(name + " clicked");
  };
  cb.on_revenue_paid = [name](const std::string&, const AdInfo&) {
    engine::debug_log(name + " revenue paid");
  };
}

void ADS_AppLovin_Manager::LoadInterstitial() {
  sdk().load_interstitial(InterstitialAdUnitId_Last_Extra);
}
void ADS_AppLovin_Manager::LoadRewardedAd() {
  sdk().load_rewarded_ad(RewardedAdUnitId);
}
void ADS_AppLovin_Manager::LoadRewardedInterstitialAd() {
  sdk().load_rewarded_interstitial_ad(RewardedInterstitialAdUnitId);
}

// The load is for a later request; the current one goes to the third network as a plain
// interstitial.
void ADS_AppLovin_Manager::Applovin_ShowRewardedInterstitialAd() {
  if (sdk().is_rewarded_interstitial_ad_ready(RewardedInterstitialAdUnitId)) {
    start_routine(Rewarded_Interstitial_Wait());
    return;
  }
  sdk().load_rewarded_interstitial_ad(RewardedInterstitialAdUnitId);
  if (auto* third = AD_IronSourceAds_Manager::instance.get()) third->ShowInterstitial();
}

engine::Routine ADS_AppLovin_Manager::Rewarded_Interstitial_Wait() {
  if (auto* f = facade()) f->ADS_Coming_Dialog_Show();
  co_await engine::seconds(kWaitSeconds);
  // Checked again because the ad may have gone during the 1.1 second wait. In that case nothing is
  // shown, tracked or passed on.
  if (!sdk().is_rewarded_interstitial_ad_ready(RewardedInterstitialAdUnitId)) co_return;
  sdk().show_rewarded_interstitial_ad(RewardedInterstitialAdUnitId);
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(2);
}

// The second network's later turn, reached from the fifth network's manager when that has no
// interstitial. If this one is not ready either, the fifth is asked a last time through a method
// that hands on to nobody.
void ADS_AppLovin_Manager::Applovin_ShowInterstitial_Extra_Last() {
  report_ad_event("TEST_AD_AP_E", "TEST_AD_AP_E");
  if (sdk().is_interstitial_ready(InterstitialAdUnitId_Last_Extra)) {
    start_routine(Interstitial_Extra_Wait());
    return;
  }
  sdk().load_interstitial(InterstitialAdUnitId_Last_Extra);
  if (auto* fifth = AD_VellumAds_Manager::instance.get())
    fifth->VellumADS_ShowInterstitialAd_Extra_LAST();
}

engine::Routine ADS_AppLovin_Manager::Interstitial_Extra_Wait() {
  if (auto* f = facade()) f->ADS_Coming_Dialog_Show();
  co_await engine::seconds(kWaitSeconds);
  if (!sdk().is_interstitial_ready(InterstitialAdUnitId_Last_Extra)) co_return;
  sdk().show_interstitial(InterstitialAdUnitId_Last_Extra);
  report_ad_event("TEST_AD_AP_SHOW", "TEST_AD_AP_SHOW");
  // Tracked as 6, where the rewarded interstitial of the same network is tracked as 2, so the two
  // turns stay distinct.
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(6);
}

// Shows without the announcing dialog and the wait that the interstitials have, so no second
// readiness check is needed.
void ADS_AppLovin_Manager::Applovin_ShowRewardedAd() {
  if (sdk().is_rewarded_ad_ready(RewardedAdUnitId)) {
    sdk().show_rewarded_ad(RewardedAdUnitId);
    return;
  }
  sdk().load_rewarded_ad(RewardedAdUnitId);
  if (auto* third = AD_IronSourceAds_Manager::instance.get()) third->ShowRewardedVideo();
}

// The banner and the MRec are shown and hidden as a pair; both were created in OnSdkInitialized,
// under these same ids.
void ADS_AppLovin_Manager::AppLovin_Banner_Show() {
  sdk().show_banner(BannerAdUnitId);
  sdk().show_mrec(MRecAdUnitId);
}

void ADS_AppLovin_Manager::AppLovin_Banner_Hide() {
  sdk().hide_banner(BannerAdUnitId);
  sdk().hide_mrec(MRecAdUnitId);
}

const engine::OpTable& ADS_AppLovin_Manager::ops() const {
  // Built on the first call and kept, because a reference to it is returned. The three load
  // entries also serve back_off, which names them through load_op.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("Applovin_ShowRewardedInterstitialAd",
               &ADS_AppLovin_Manager::Applovin_ShowRewardedInterstitialAd)
          .add("Applovin_ShowInterstitial_Extra_Last",
               &ADS_AppLovin_Manager::Applovin_ShowInterstitial_Extra_Last)
          .add("Applovin_ShowRewardedAd", &ADS_AppLovin_Manager::Applovin_ShowRewardedAd)
          .add("AppLovin_Banner_Show", &ADS_AppLovin_Manager::AppLovin_Banner_Show)
          .add("AppLovin_Banner_Hide", &ADS_AppLovin_Manager::AppLovin_Banner_Hide)
          .add("LoadInterstitial", &ADS_AppLovin_Manager::LoadInterstitial)
          .add("LoadRewardedAd", &ADS_AppLovin_Manager::LoadRewardedAd)
          .add("LoadRewardedInterstitialAd", &ADS_AppLovin_Manager::LoadRewardedInterstitialAd);
  return table;
}

}  // namespace manja::ads
