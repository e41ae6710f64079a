/*
 * Connects a screen's ad buttons to the ad facade, and asks for a banner as soon as the script
 * starts. Each handler looks the facade up at call time and skips the request when there is none.
 */
#include "ads/call_ads_method.h"

#include "ads/ad_event.h"
#include "ads/aio_ads_manager.h"
#include "engine/prefs.h"
#include "state/pref_keys.h"

namespace manja::ads {

namespace {
// Must equal the money case in AIO_RWD_VIDEO_SUCCESS, which pays 2500 coins for kind 1.
constexpr int kMoneyRewardKind = 1;
}

void Call_ADS_Method::Start() {
  ADS_BannerAD_Show_Bottom();
}

void Call_ADS_Method::ADS_BannerAD_Show_Bottom() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Show_Banner();
}

void Call_ADS_Method::ADS_BannerAD_Hide() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Hide_Banner();
}

void Call_ADS_Method::ADS_Admob_Int_Show() {
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Show_INS();
}

void Call_ADS_Method::ADS_Admob_Reward_Show() {
  // Stored before the video is requested, because the payout reads this pref to choose the reward.
  // The click event below is reported even without a facade.
  engine::prefs().set_int(state::kRewardAdsType, kMoneyRewardKind);
  if (auto* f = AIO_Ads_Manager::instance.get()) f->AIO_Show_RWD();
  report_ad_event("MONEY_RWD_CLICK", "MONEY_VIDEO_CLICK");
}

const engine::OpTable& Call_ADS_Method::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("ADS_BannerAD_Show_Bottom", &Call_ADS_Method::ADS_BannerAD_Show_Bottom)
          .add("ADS_BannerAD_Hide", &Call_ADS_Method::ADS_BannerAD_Hide)
          .add("ADS_Admob_Int_Show", &Call_ADS_Method::ADS_Admob_Int_Show)
          .add("ADS_Admob_Reward_Show", &Call_ADS_Method::ADS_Admob_Reward_Show);
  return table;
}

}  // namespace manja::ads
