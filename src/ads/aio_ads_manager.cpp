/*
 * Turns the screens' ad requests into calls on the primary network's manager and acts on what the
 * networks report back. Requests carry no purpose of their own: the kind of reward waiting to be
 * paid sits in the prefs, and AIO_RWD_VIDEO_SUCCESS reads it when a video pays. The banner canvas,
 * promotion panels and dialogs are scene objects switched on and off here, the dialogs by a timed
 * routine.
 */
#include "ads/aio_ads_manager.h"

#include "ads/ad_event.h"
#include "ads/ad_fbads_manager.h"
#include "ads/ad_googleads_manager.h"
#include "ads/ad_ironsourceads_manager.h"
#include "ads/ads_applovin_manager.h"
#include "ads/reward_targets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/persistent.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "state/counters.h"
#include "state/pref_keys.h"

namespace manja::ads {

using engine::prefs;
using engine::set_shown;

namespace {

constexpr float kBannerDelay = 0.2f;
// Slightly longer than the 1.1 s the third network's manager waits before its interstitial, so the
// dialog is still up when that ad opens.
constexpr float kDialogSeconds = 1.2f;
constexpr int kMoneyReward = 2500;
constexpr int kPromotionEvery = 3;
// The wheel's free spin: the sound manager grants it when it sees the completed video.
constexpr int kFreeSpinKind = 4;

// Indexed by the reported number minus one, so the order must match the numbers the managers pass:
// the third network reports 3 and gets entry 2, INS_SHOW_3_Ironsource.
constexpr const char* kInterstitialNames[] = {
    "INS_SHOW_1_Admob",        "INS_SHOW_2_Applovon",  "INS_SHOW_3_Ironsource",
    "INS_SHOW_4_Facebook",     "INS_SHOW_5_Vellum",    "INS_SHOW_6_Applovon_extra",
    "INS_SHOW_7_Vellum_Extra", "INS_SHOW_8_Chartboost"};

}  // namespace

void AIO_Ads_Manager::Awake() {
  engine::keep_first_copy(*this, instance);
}

void AIO_Ads_Manager::AIO_Show_Banner() {
  start_routine(Show_Banner_Wait());
}

engine::Routine AIO_Ads_Manager::Show_Banner_Wait() {
  co_await engine::seconds(kBannerDelay);
  engine::debug_log("Call_ Show Banner");
  if (auto* primary = AD_GoogleAds_Manager::instance.get()) primary->Show_Banner_ADS();
}

// Called by a network's manager once it has put up its banner, so the canvas does not appear on
// the request alone.
void AIO_Ads_Manager::Show_Baanner_Canvas_Object() {
  set_shown(Banner_Canvas_Obj, true);
}

void AIO_Ads_Manager::AIO_Hide_Banner() {
  engine::debug_log("Call_ Hide Banner");
  set_shown(Banner_Canvas_Obj, false);
  if (auto* primary = AD_GoogleAds_Manager::instance.get()) primary->Hide_Banner_ADS();
  // Which network ended up serving the banner is not recorded here, so the fallbacks are told to
  // hide as well as the primary.
  if (auto* third = AD_IronSourceAds_Manager::instance.get()) third->HideBanner_ADS();
  if (auto* fourth = AD_FBAds_Manager::instance.get()) fourth->HideBanner_ADS();
}

void AIO_Ads_Manager::AIO_Show_INS() {
  // Below level 3 the request is dropped before anything is reported, so INS_ADS_CALL counts only
  // requests from level 3 on.
  if (prefs().get_int(state::kMLevelNo) < 3) return;
  if (auto* primary = AD_GoogleAds_Manager::instance.get()) {
    primary->interClose = true;
    primary->ShowInterstitialAd();
  }
  report_ad_event("INS_ADS_CALL", "INS_ADS_CALL");
}

void AIO_Ads_Manager::INS_ADS_DONE_TRACK(int val) {
  report_ad_event("INS_ADS_DONE", "INS_ADS_DONE");
  // A number outside 1 to 8 still counts in the INS_ADS_DONE total but has no name to report, and
  // the test keeps it from indexing past the array.
  if (val >= 1 && val <= 8)
    report_ad_event(kInterstitialNames[val - 1], kInterstitialNames[val - 1]);
}

void AIO_Ads_Manager::AIO_Show_RWD() {
  if (auto* primary = AD_GoogleAds_Manager::instance.get()) {
    primary->rewardClose = true;
    primary->ShowRewardedAd();
  }
}

void AIO_Ads_Manager::AIO_RWD_VIDEO_SUCCESS() {
  // Counted for every paid video, before the kind is looked at, so an unknown kind adds to it too.
  state::add_to_pref(prefs(), state::kRewardValue, 1);
  auto& targets = reward_targets();
  switch (prefs().get_int(state::kRewardAdsType)) {
    case 1:
      if (targets.give_money) targets.give_money(kMoneyReward);
      report_ad_event("MONEY_RWD_DONE", "MONEY_VIDEO_DONE");
      break;
    case 2:
      if (targets.skip_level) targets.skip_level();
      report_ad_event("SKIP_RWD_DONE", "SKIP_VIDEO_DONE");
      break;
    case 3:
      if (targets.kite_video_done) targets.kite_video_done();
      // Takes the dialog down at once; if its 1.2 s timer is still running, that merely hides it a
      // second time.
      PleaseWait_Close_Dialog_Menually();
      report_ad_event("KITE_RWD_DONE", "KITE_VIDEO_DONE");
      break;
    case kFreeSpinKind:
      prefs().set_int(state::kVideoCompletedChk, 1);
      break;
    default:
      break;
  }
  if (auto* primary = AD_GoogleAds_Manager::instance.get()) primary->rewardClose = true;
}

// Shows a promotion on every third call. With the stored count at 0 and then 1, the calls only
// raise it to 1 and 2; the next finds 2, which is not below 3 - 1, resets it to 0 and shows a
// panel.
void AIO_Ads_Manager::BT_Show_App_Promotion() {
  int shown = prefs().get_int(state::kPromoAdsDisplay);
  if (shown < kPromotionEvery - 1) {
    prefs().set_int(state::kPromoAdsDisplay, state::saturating_add(shown, 1));
    return;
  }
  prefs().set_int(state::kPromoAdsDisplay, 0);
  // Clearing the panels first leaves at most one of them up after the random pick.
  hide_promotions();
  // An empty list has nothing to pick from, so the turn passes with the count already reset.
  if (!ADS_Canvas_Obj.empty())
    set_shown(ADS_Canvas_Obj[engine::random().range(0, static_cast<int>(ADS_Canvas_Obj.size()))],
              true);
}

void AIO_Ads_Manager::BT_ADS_CLIK() {
  engine::platform().device().open_url(Promotion_URL);
  hide_promotions();
}

void AIO_Ads_Manager::hide_promotions() {
  for (auto& panel : ADS_Canvas_Obj) set_shown(panel, false);
}

void AIO_Ads_Manager::ADS_Coming_Dialog_Show() {
  set_shown(ADS_Loading_Dialog, true);
  start_routine(Hide_After(ADS_Loading_Dialog));
}

void AIO_Ads_Manager::PleaseWait_Dialog_Show() {
  set_shown(Pls_Wait_Dialog, true);
  start_routine(Hide_After(Pls_Wait_Dialog));
}

void AIO_Ads_Manager::PleaseWait_Close_Dialog_Menually() {
  set_shown(Pls_Wait_Dialog, false);
}

// The dialog is taken by value so that the routine holds its own reference across the wait; a
// reference parameter could outlive what the caller passed.
engine::Routine AIO_Ads_Manager::Hide_After(engine::Ref<engine::GameObject> dialog) {
  co_await engine::seconds(kDialogSeconds);
  set_shown(dialog, false);
}

const engine::OpTable& AIO_Ads_Manager::ops() const {
  // Built on the first call and shared by all later ones. The operations are found by these
  // strings, so a renamed method must keep its string for callers that use it.
  static const engine::OpTable table =
      engine::OpTable{}
          .add("AIO_Show_Banner", &AIO_Ads_Manager::AIO_Show_Banner)
          .add("Show_Baanner_Canvas_Object", &AIO_Ads_Manager::Show_Baanner_Canvas_Object)
          .add("AIO_Hide_Banner", &AIO_Ads_Manager::AIO_Hide_Banner)
          .add("AIO_Show_INS", &AIO_Ads_Manager::AIO_Show_INS)
          .add("INS_ADS_DONE_TRACK", &AIO_Ads_Manager::INS_ADS_DONE_TRACK)
          .add("AIO_Show_RWD", &AIO_Ads_Manager::AIO_Show_RWD)
          .add("AIO_RWD_VIDEO_SUCCESS", &AIO_Ads_Manager::AIO_RWD_VIDEO_SUCCESS)
          .add("BT_Show_App_Promotion", &AIO_Ads_Manager::BT_Show_App_Promotion)
          .add("BT_ADS_CLIK", &AIO_Ads_Manager::BT_ADS_CLIK)
          .add("ADS_Coming_Dialog_Show", &AIO_Ads_Manager::ADS_Coming_Dialog_Show)
          .add("PleaseWait_Dialog_Show", &AIO_Ads_Manager::PleaseWait_Dialog_Show)
          .add("PleaseWait_Close_Dialog_Menually",
               &AIO_Ads_Manager::PleaseWait_Close_Dialog_Menually);
  return table;
}

// Goes straight to the second network's manager, without the facade or any fallback; when that
// manager is absent, nothing is shown.
void show_loading_ads() {
  if (auto* network = ADS_AppLovin_Manager::instance.get()) network->AppLovin_Banner_Show();
}

void hide_loading_ads() {
  if (auto* network = ADS_AppLovin_Manager::instance.get()) network->AppLovin_Banner_Hide();
}

}  // namespace manja::ads
