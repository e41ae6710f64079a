/*
 * Runs the primary network's banners, interstitials, rewarded videos and app-open ads. Start
 * configures the SDK and begins the first loads; load callbacks then store each ad and attach its
 * events, and the show methods use what is stored. When an interstitial or rewarded video is not
 * ready, the show method requests one for later and passes the present request to the second
 * network, while a failed banner goes to the third. Closing a full-screen ad refills what is
 * missing and sets two flags that keep the returning focus from opening an app-open ad straight
 * away.
 */
#include "ads/ad_googleads_manager.h"

#include <fmt/format.h>

#include "ads/ad_ironsourceads_manager.h"
#include "ads/ad_sdks.h"
#include "ads/ad_settings.h"
#include "ads/ads_applovin_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/live.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/persistent.h"

namespace manja::ads {

using namespace primary;

namespace {

// Seconds Preload waits before its requests.
constexpr float kPreloadDelay = 0.5f;
constexpr const char* kKeyword = "vellum-admob-sample";

std::string paid_line(const char* what, const AdValue& v) {
  return fmt::format("{} (currency: {}, value: {}", what, v.currency_code, v.value);
}

// The lines an interstitial or a rewarded video ("Interstitial", "Rewarded") writes for its
// events; closing also preloads the next ads.
void log_full_screen_events(FullScreenEvents& e, AD_GoogleAds_Manager& m, std::string kind) {
  // Each callback keeps its own copy of kind, because it runs after this function has returned.
  // Only on_closed needs the manager, so it alone goes through while_live.
  e.on_opened = [kind] { engine::debug_log(kind + " ad opening."); };
  e.on_closed = while_live(&m, [kind](AD_GoogleAds_Manager& self) {
    engine::debug_log(kind + " ad closed.");
    self.Call_For_Ads_Preload();
  });
  e.on_impression = [kind] { engine::debug_log(kind + " ad recorded an impression."); };
  e.on_clicked = [kind] { engine::debug_log(kind + " ad recorded a click."); };
  e.on_failed_to_show = [kind](const AdError& err) {
    engine::debug_log(kind + " ad failed to show with error: " + err.message);
  };
  e.on_paid = [kind](const AdValue& v) {
    engine::debug_log(paid_line((kind + " ad received a paid event.").c_str(), v));
  };
}

}  // namespace

AD_GoogleAds_Manager::AD_GoogleAds_Manager()
    : adUnitId_Banner(settings::kPrimaryBannerUnit),
      adUnitId_INST(settings::kPrimaryInterstitialUnit),
      adUnitId_RWD_Video(settings::kPrimaryRewardedUnit),
      adUnitId_AppOpen(settings::kPrimaryAppOpenUnit) {}

AdRequest AD_GoogleAds_Manager::new_request() {
  return AdRequest{{kKeyword}};
}

// Seconds as a double: a float near today's epoch values moves in steps of 128 seconds, too coarse
// for an expiry time.
double AD_GoogleAds_Manager::local_now() {
  return engine::platform().clock().now().seconds_since_epoch;
}

void AD_GoogleAds_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

// The request configuration is set before initialize, so it is in place when the SDK starts. The
// app-open ad is requested at once, while the interstitial and the rewarded video wait for
// Preload.
void AD_GoogleAds_Manager::Start() {
  Sdk& sdk = *sdks().primary;
  sdk.set_ios_pause_on_full_screen(true);
  RequestConfiguration config;
  config.child_directed = ChildDirectedTreatment::Unspecified;
  config.test_device_ids = {"SIMULATOR", std::string(settings::kTestDeviceId)};
  sdk.set_request_configuration(config);
  sdk.initialize([] {});
  start_routine(Preload());
  RequestAndLoadAppOpenAd();
}

// The app-open request is repeated here after the delay; if the one from Start has already
// delivered an ad, load_app_open destroys it before asking for another.
engine::Routine AD_GoogleAds_Manager::Preload() {
  co_await engine::seconds(kPreloadDelay);
  RequestAndLoadInterstitialAd();
  RequestAndLoadRewardedAd();
  RequestAndLoadAppOpenAd();
}

// Banner.

void AD_GoogleAds_Manager::Show_Banner_ADS() {
  // Without a loaded banner the call only starts a request, and on_loaded takes over from there.
  if (!bannerView || !IS_Banner_Loaded) {
    RequestBannerAd();
    return;
  }
  bannerView->show();
  // A loaded banner counts for one call: the first Show_Banner_ADS after loading shows it, and the
  // next one requests a new view.
  IS_Banner_Loaded = false;
  if (auto* f = facade()) f->Show_Baanner_Canvas_Object();
}

void AD_GoogleAds_Manager::RequestBannerAd() {
  // Removes the old view before its replacement is created at the same position.
  if (bannerView) bannerView->destroy();
  bannerView =
      sdks().primary->create_banner_view(adUnitId_Banner, AdSize::Banner, AdPosition::Bottom);
  BannerEvents& e = bannerView->events;
  e.on_loaded = while_live(this, [](AD_GoogleAds_Manager& m) {
    engine::debug_log("Banner ad loaded.");
    m.IS_Banner_Loaded = true;
    if (auto* f = facade()) f->Show_Baanner_Canvas_Object();
  });
  e.on_load_failed = while_live(this, [](AD_GoogleAds_Manager& m, const AdError& error) {
    engine::debug_log("Banner ad failed to load with error: " + error.message);
    m.FAil_TO_NextBanner_Show();
  });
  e.on_impression = [] { engine::debug_log("Banner ad recorded an impression."); };
  e.on_clicked = [] { engine::debug_log("Banner ad recorded a click."); };
  e.on_opened = [] { engine::debug_log("Banner ad opening."); };
  e.on_closed = [] { engine::debug_log("Banner ad closed."); };
  e.on_paid = [](const AdValue& v) {
    engine::debug_log(paid_line("Banner ad received a paid event.", v));
  };
  // The load starts once all handlers are attached, so an early result is not lost.
  bannerView->load(new_request());
}

// Clears the flag, so the next Show_Banner_ADS asks this network again, and lets the third network
// fill the place meanwhile.
void AD_GoogleAds_Manager::FAil_TO_NextBanner_Show() {
  IS_Banner_Loaded = false;
  if (auto* third = AD_IronSourceAds_Manager::instance.get()) third->Show_Banner_ADS();
}

// Keeps the view and its loaded flag, unlike DestroyBannerAd, which drops both.
void AD_GoogleAds_Manager::Hide_Banner_ADS() {
  if (bannerView) bannerView->hide();
}

void AD_GoogleAds_Manager::DestroyBannerAd() {
  if (!bannerView) return;
  bannerView->destroy();
  // An empty pointer together with a false flag sends the next Show_Banner_ADS to a new request.
  bannerView.reset();
  IS_Banner_Loaded = false;
}

// Interstitial.

void AD_GoogleAds_Manager::RequestAndLoadInterstitialAd() {
  // The field keeps the destroyed ad until a new one loads.
  if (interstitialAd) interstitialAd->destroy();
  // The ad arrives through the callback, so the field changes only on success. After an error or
  // an empty result the old object stays, and can_show() decides whether it is of any use.
  sdks().primary->load_interstitial(
      adUnitId_INST, new_request(),
      while_live(this, [](AD_GoogleAds_Manager& m, std::shared_ptr<InterstitialAd> ad,
                          std::optional<AdError> error) {
        if (error) {
          engine::debug_log("Interstitial ad failed to load with error: " + error->message);
          return;
        }
        if (!ad) {
          engine::debug_log("Interstitial ad failed to load.");
          return;
        }
        engine::debug_log("Interstitial ad loaded.");
        m.interstitialAd = ad;
        // Events can be attached only now, since the ad object does not exist before the load
        // succeeds.
        log_full_screen_events(ad->events, m, "Interstitial");
      }));
}

void AD_GoogleAds_Manager::ShowInterstitialAd() {
  if (interstitialAd && interstitialAd->can_show()) {
    interstitialAd->show();
    if (auto* f = facade()) f->INS_ADS_DONE_TRACK(1);
    return;
  }
  // The request prepares a later call; the second network answers this one.
  RequestAndLoadInterstitialAd();
  if (auto* second = ADS_AppLovin_Manager::instance.get())
    second->Applovin_ShowRewardedInterstitialAd();
}

void AD_GoogleAds_Manager::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
}

// Rewarded video.

void AD_GoogleAds_Manager::RequestAndLoadRewardedAd() {
  // Unlike the interstitial request, this one leaves the current ad alone; a successful load
  // replaces the pointer.
  sdks().primary->load_rewarded(
      adUnitId_RWD_Video, new_request(),
      while_live(this, [](AD_GoogleAds_Manager& m, std::shared_ptr<RewardedAd> ad,
                          std::optional<AdError> error) {
        if (error) {
          engine::debug_log("Rewarded ad failed to load with error: " + error->message);
          // An error also withdraws the ad held so far: ShowRewardedAd needs both the pointer and
          // this flag.
          m.IS_Video_Loaded = false;
          return;
        }
        if (!ad) {
          engine::debug_log("Rewarded ad failed to load.");
          return;
        }
        engine::debug_log("Rewarded ad loaded.");
        m.rewardedAd = ad;
        m.IS_Video_Loaded = true;
        log_full_screen_events(ad->events, m, "Rewarded");
      }));
}

void AD_GoogleAds_Manager::ShowRewardedAd() {
  if (rewardedAd && IS_Video_Loaded) {
    // The reward is tied to the callback given to show(), not to the ad's closing, so on_closed
    // pays nothing.
    rewardedAd->show(while_live(this, [](AD_GoogleAds_Manager& m) { m.Get_Reward_Success(); }));
    // One load allows one showing. With the flag down, Call_For_Ads_Preload requests the next
    // video when this one closes.
    IS_Video_Loaded = false;
    return;
  }
  RequestAndLoadRewardedAd();
  if (auto* second = ADS_AppLovin_Manager::instance.get()) second->Applovin_ShowRewardedAd();
}

void AD_GoogleAds_Manager::Get_Reward_Success() {
  if (auto* f = facade()) f->AIO_RWD_VIDEO_SUCCESS();
}

// Runs when an interstitial or a rewarded video closes, and refills both kinds, whichever closed.
// An ad that is still ready is kept: after a rewarded video, a showable interstitial is not
// requested again.
void AD_GoogleAds_Manager::Call_For_Ads_Preload() {
  if (auto* f = facade()) f->BT_Show_App_Promotion();
  if (!interstitialAd || !interstitialAd->can_show()) RequestAndLoadInterstitialAd();
  if (!rewardedAd || !IS_Video_Loaded) RequestAndLoadRewardedAd();
  // Both flags are raised for either kind of ad; OnApplicationFocus uses them to recognise a
  // return from an ad.
  interClose = true;
  rewardClose = true;
}

// App-open ads.

void AD_GoogleAds_Manager::RequestAndLoadAppOpenAd() {
  engine::debug_log("Requesting App Open ad.");
  load_app_open(AppOpenLoader::Timed);
}

void AD_GoogleAds_Manager::LoadAd() {
  engine::debug_log("REQUEST OPEN ADS");
  load_app_open(AppOpenLoader::AppState);
}

// The timed loader keeps the ad for four hours and loads again when it closes; the
// app-state loader keeps nothing of it and marks an ad as showing until it closes.
void AD_GoogleAds_Manager::load_app_open(AppOpenLoader loader) {
  // Happens for both loaders, so an app-state load also discards an ad the timed loader had
  // stored.
  if (appOpenAd) DestroyAppOpenAd();
  sdks().primary->load_app_open(
      adUnitId_AppOpen, Orientation::Portrait, new_request(),
      while_live(this, [loader](AD_GoogleAds_Manager& m, std::shared_ptr<AppOpenAd> ad,
                                std::optional<AdError> error) {
        // An error ends the attempt, whereas a result with neither error nor ad is requested again
        // at once with the same loader.
        if (error) {
          engine::debug_log("App open ad failed to load with error: " + error->message);
          return;
        }
        if (!ad) {
          engine::debug_log("App open ad failed to load.");
          m.load_app_open_again(loader);
          return;
        }
        engine::debug_log("App Open ad loaded. Please background the app and return.");
        if (loader == AppOpenLoader::Timed) {
          m.appOpenAd = ad;
          // Counted from the ad's arrival, not from the request.
          m.appOpenExpireTime = local_now() + APPOPEN_TIMEOUT;
        } else {
          m.isShowingAd = true;
        }
        // Attached for both loaders, since the closing event has to start the next load in either
        // case.
        m.subscribe_app_open(*ad, loader);
      }));
}

void AD_GoogleAds_Manager::load_app_open_again(AppOpenLoader loader) {
  if (loader == AppOpenLoader::Timed)
    RequestAndLoadAppOpenAd();
  else
    LoadAd();
}

void AD_GoogleAds_Manager::subscribe_app_open(AppOpenAd& ad, AppOpenLoader loader) {
  FullScreenEvents& e = ad.events;
  e.on_opened = [] { engine::debug_log("App open ad opened."); };
  e.on_closed = while_live(this, [loader](AD_GoogleAds_Manager& m) {
    engine::debug_log("App open ad closed.");
    // Lowered before the next load, so an ad delivered during that call can raise it again.
    if (loader == AppOpenLoader::AppState) m.isShowingAd = false;
    m.load_app_open_again(loader);
  });
  e.on_impression = [] { engine::debug_log("App open ad recorded an impression."); };
  e.on_clicked = [] { engine::debug_log("App open ad recorded a click."); };
  e.on_failed_to_show = [](const AdError& err) {
    engine::debug_log("App open ad failed to show with error: " + err.message);
  };
  e.on_paid = [](const AdValue& v) {
    engine::debug_log(paid_line("App open ad received a paid event.", v));
  };
}

void AD_GoogleAds_Manager::DestroyAppOpenAd() {
  if (!appOpenAd) return;
  appOpenAd->destroy();
  // Emptying the pointer makes the availability tests fail until another ad arrives. The old
  // expiry time stays, but has no effect without an ad.
  appOpenAd.reset();
}

// Needs a stored ad that can be shown and an expiry time still ahead. An ad that arrived at time t
// is usable while the clock is below t + APPOPEN_TIMEOUT; at exactly that moment it has expired.
bool AD_GoogleAds_Manager::IsAppOpenAdAvailable() const {
  if (!appOpenAd || !appOpenAd->can_show()) return false;
  return appOpenExpireTime && local_now() < *appOpenExpireTime;
}

// The ad stays in the field after show(); its closing event requests the next one, and
// load_app_open then destroys it.
void AD_GoogleAds_Manager::ShowAppOpenAd() {
  if (!IsAppOpenAdAvailable()) return;
  appOpenAd->show();
  engine::debug_log("Call Show app open ads....");
}

// Leaves out the expiry time that IsAppOpenAdAvailable also checks, so an expired ad may still
// pass.
bool AD_GoogleAds_Manager::IsAdAvailable() const {
  return appOpenAd && appOpenAd->can_show();
}

void AD_GoogleAds_Manager::ShowAdIfAvailable() {
  // No availability test, but an absent ad is not shown.
  if (appOpenAd) appOpenAd->show();
  engine::debug_log("ADS_OPEN");
  if (auto* f = facade()) f->BT_Show_App_Promotion();
}

void AD_GoogleAds_Manager::OnAppStateChanged(AppState state) {
  bool foreground = state == AppState::Foreground;
  engine::debug_log(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
  // Going to the background is only logged; coming back shows an ad if an unexpired one is stored.
  if (foreground) ShowAppOpenAd();
}

// Losing focus records the time; regaining it may show an app-open ad. The availability test comes
// before the flags, so they are used up only by a return on which an ad could have been shown.
void AD_GoogleAds_Manager::OnApplicationFocus(bool focus) {
  float now = static_cast<float>(engine::time().time);
  if (!focus) {
    engine::debug_log("CHECK PAUSE");
    currentTime = now;
    return;
  }
  engine::debug_log("FOCUS: ==========> OPEN ADS");
  if (!IsAppOpenAdAvailable()) return;
  // Focus also returns when a full-screen ad closes. That return is skipped and both flags are
  // lowered together, so the next one can show an app-open ad.
  if (interClose) {
    interClose = false;
    if (rewardClose) rewardClose = false;
    return;
  }
  if (rewardClose) {
    rewardClose = false;
    return;
  }
  // The field changes meaning here, from the moment focus was lost to the time spent away: leaving
  // at 100 and returning at 112.5 gives 12.5. The result is logged and does not decide whether the
  // ad is shown.
  currentTime = now - currentTime;
  engine::debug_log(fmt::format("CHECK TIME: {}", currentTime));
  engine::debug_log("FOCUS: Can show open ads");
  ShowAppOpenAd();
}

const engine::OpTable& AD_GoogleAds_Manager::ops() const {
  // Built on the first call and shared by all later ones.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("Show_Banner_ADS", &AD_GoogleAds_Manager::Show_Banner_ADS)
          .add("RequestBannerAd", &AD_GoogleAds_Manager::RequestBannerAd)
          .add("Hide_Banner_ADS", &AD_GoogleAds_Manager::Hide_Banner_ADS)
          .add("DestroyBannerAd", &AD_GoogleAds_Manager::DestroyBannerAd)
          .add("RequestAndLoadInterstitialAd", &AD_GoogleAds_Manager::RequestAndLoadInterstitialAd)
          .add("ShowInterstitialAd", &AD_GoogleAds_Manager::ShowInterstitialAd)
          .add("DestroyInterstitialAd", &AD_GoogleAds_Manager::DestroyInterstitialAd)
          .add("RequestAndLoadRewardedAd", &AD_GoogleAds_Manager::RequestAndLoadRewardedAd)
          .add("ShowRewardedAd", &AD_GoogleAds_Manager::ShowRewardedAd)
          .add("RequestAndLoadAppOpenAd", &AD_GoogleAds_Manager::RequestAndLoadAppOpenAd)
          .add("ShowAppOpenAd", &AD_GoogleAds_Manager::ShowAppOpenAd)
          .add("LoadAd", &AD_GoogleAds_Manager::LoadAd)
          .add("ShowAdIfAvailable", &AD_GoogleAds_Manager::ShowAdIfAvailable);
  return table;
}

}  // namespace manja::ads
