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

Sdk& sdk() {
  return *sdks().second;
}

void log_code(const char* line, ErrorCode code) {
  engine::debug_log(std::string(line) + error_code_name(code));
}

}  // namespace

float ADS_AppLovin_Manager::retry_delay(int attempt) {
  return static_cast<float>(std::pow(2.0, std::min(kMaxExponent, attempt)));
}

void ADS_AppLovin_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

void ADS_AppLovin_Manager::Start() {
  sdk().on_sdk_initialized = while_live(
      this, [](ADS_AppLovin_Manager& m, const SdkConfiguration&) { m.OnSdkInitialized(); });
  sdk().set_sdk_key(MaxSdkKey);
  sdk().initialize_sdk();
}

void ADS_AppLovin_Manager::back_off(int& counter, const char* line, ErrorCode code,
                                    const char* load_op) {
  ++counter;
  float delay = retry_delay(counter);
  log_code(line, code);
  invoke(load_op, delay);
}

void ADS_AppLovin_Manager::OnSdkInitialized() {
  engine::debug_log("MAX SDK Initialized");
  Sdk& s = sdk();

  InterstitialCallbacks& in = s.interstitial;
  in.on_loaded = while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
    engine::debug_log("Interstitial loaded");
    m.interstitialRetryAttempt = 0;
  });
  in.on_load_failed =
      while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e) {
        m.back_off(m.interstitialRetryAttempt,
                   "Interstitial failed to load with error code: ", e.code, "LoadInterstitial");
      });
  in.on_display_failed = while_live(
      this, [](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e, const AdInfo&) {
        log_code("Interstitial failed to display with error code: ", e.code);
        m.LoadInterstitial();
      });
  in.on_hidden = while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
    engine::debug_log("Interstitial dismissed");
    m.LoadInterstitial();
  });
  in.on_revenue_paid = [](const std::string&, const AdInfo&) {
    engine::debug_log("Interstitial revenue paid");
  };
  LoadInterstitial();

  RewardedCallbacks& rv = s.rewarded;
  rv.on_loaded = while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded ad loaded");
    m.rewardedRetryAttempt = 0;
  });
  rv.on_load_failed =
      while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e) {
        m.back_off(m.rewardedRetryAttempt, "Rewarded ad failed to load with error code: ", e.code,
                   "LoadRewardedAd");
      });
  rv.on_display_failed = while_live(
      this, [](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e, const AdInfo&) {
        log_code("Rewarded ad failed to display with error code: ", e.code);
        m.LoadRewardedAd();
      });
  rv.on_displayed = [](const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded ad displayed");
  };
  rv.on_clicked = [](const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded ad clicked");
  };
  rv.on_hidden = while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded ad dismissed");
    m.LoadRewardedAd();
    if (auto* f = facade()) f->BT_Show_App_Promotion();
  });
  rv.on_reward_received = [](const std::string&, const Reward&, const AdInfo&) {
    engine::debug_log("Rewarded ad received reward");
  };
  rv.on_revenue_paid = [](const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded ad revenue paid");
    if (auto* f = facade()) f->AIO_RWD_VIDEO_SUCCESS();
  };
  LoadRewardedAd();

  RewardedCallbacks& ri = s.rewarded_interstitial;
  ri.on_loaded = while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded interstitial ad loaded");
    m.rewardedInterstitialRetryAttempt = 0;
  });
  ri.on_load_failed =
      while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e) {
        m.back_off(m.rewardedInterstitialRetryAttempt,
                   "Rewarded interstitial ad failed to load with error code: ", e.code,
                   "LoadRewardedInterstitialAd");
      });
  ri.on_display_failed = while_live(
      this, [](ADS_AppLovin_Manager& m, const std::string&, const ErrorInfo& e, const AdInfo&) {
        log_code("Rewarded interstitial ad failed to display with error code: ", e.code);
        m.LoadRewardedInterstitialAd();
      });
  ri.on_displayed = [](const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded interstitial ad displayed");
  };
  ri.on_clicked = [](const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded interstitial ad clicked");
  };
  ri.on_hidden = while_live(this, [](ADS_AppLovin_Manager& m, const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded interstitial ad dismissed");
    m.LoadRewardedInterstitialAd();
    if (auto* f = facade()) f->BT_Show_App_Promotion();
  });
  ri.on_reward_received = [](const std::string&, const Reward&, const AdInfo&) {
    engine::debug_log("Rewarded interstitial ad received reward");
  };
  ri.on_revenue_paid = [](const std::string&, const AdInfo&) {
    engine::debug_log("Rewarded interstitial ad revenue paid");
    if (auto* f = facade()) f->BT_Show_App_Promotion();
  };
  LoadRewardedInterstitialAd();

  s.banner.on_loaded = [](const std::string&, const AdInfo&) {
    engine::debug_log("Banner ad loaded");
  };
  s.banner.on_load_failed = [](const std::string&, const ErrorInfo& e) {
    log_code("Banner ad failed to load with error code: ", e.code);
  };
  s.banner.on_clicked = [](const std::string&, const AdInfo&) {
    engine::debug_log("Banner ad clicked");
  };
  s.banner.on_revenue_paid = [](const std::string&, const AdInfo&) {
    engine::debug_log("Banner ad revenue paid");
  };
  s.create_banner(BannerAdUnitId, AdViewPosition::TopLeft);
  s.set_banner_background_color(BannerAdUnitId, Color{0, 0, 0, 1});

  s.mrec.on_loaded = [](const std::string&, const AdInfo&) { engine::debug_log("MRec ad loaded"); };
  s.mrec.on_load_failed = [](const std::string&, const ErrorInfo& e) {
    log_code("MRec ad failed to load with error code: ", e.code);
  };
  s.mrec.on_clicked = [](const std::string&, const AdInfo&) {
    engine::debug_log("MRec ad clicked");
  };
  s.mrec.on_revenue_paid = [](const std::string&, const AdInfo&) {
    engine::debug_log("MRec ad revenue paid");
  };
  s.create_mrec(MRecAdUnitId, AdViewPosition::TopRight);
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
  if (!sdk().is_rewarded_interstitial_ad_ready(RewardedInterstitialAdUnitId)) co_return;
  sdk().show_rewarded_interstitial_ad(RewardedInterstitialAdUnitId);
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(2);
}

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
  if (auto* f = facade()) f->INS_ADS_DONE_TRACK(6);
}

void ADS_AppLovin_Manager::Applovin_ShowRewardedAd() {
  if (sdk().is_rewarded_ad_ready(RewardedAdUnitId)) {
    sdk().show_rewarded_ad(RewardedAdUnitId);
    return;
  }
  sdk().load_rewarded_ad(RewardedAdUnitId);
  if (auto* third = AD_IronSourceAds_Manager::instance.get()) third->ShowRewardedVideo();
}

void ADS_AppLovin_Manager::AppLovin_Banner_Show() {
  sdk().show_banner(BannerAdUnitId);
  sdk().show_mrec(MRecAdUnitId);
}

void ADS_AppLovin_Manager::AppLovin_Banner_Hide() {
  sdk().hide_banner(BannerAdUnitId);
  sdk().hide_mrec(MRecAdUnitId);
}

const engine::OpTable& ADS_AppLovin_Manager::ops() const {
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
