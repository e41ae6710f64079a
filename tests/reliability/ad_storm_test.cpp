// Ad storms: the networks' callbacks fired in random order, duplicated, while scenes come
// and go, the focus drops and shows are requested over shows. The game survives every one
// and pays exactly what the reward rules say: each reward the facade hears counts once, and
// the money video's coins land only while the home screen lives long enough to add them.
#include <functional>
#include <memory>
#include <random>

#include "ads/ad_fbads_manager.h"
#include "ads/ad_googleads_manager.h"
#include "ads/aio_ads_manager.h"
#include "ads/sim/fire.h"
#include "ads/sim/sim_networks.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "home/home_screen.h"
#include "platform/pref_backend.h"
#include "reliability_support.h"
#include "state/pref_keys.h"

namespace manja::reliability {
namespace {

using ads::sim::Format;
using ads::sim::Network;

constexpr int kFrames = 60 * 150;
constexpr int kMoneyVideo = 1;
constexpr int kMoneyCoins = 2500;
// The home screen adds the coins 0.9 s after the reward; a scene change in between ends that.
constexpr double kSurelyPaid = 2.0;
constexpr double kSurelyUnpaid = 0.3;

class AdStorm : public ::testing::Test {
 protected:
  AdStorm() : host_(std::make_unique<platform::MemoryPrefBackend>(), 21), rng_(21) {
    engine::set_log_echo(false);
    auto& control = host_.ad_networks().control();
    // Only the storm pays: no rewarded video of any network ever fills by itself.
    for (Network n :
         {Network::Primary, Network::Second, Network::Third, Network::Fourth, Network::Fifth})
      for (Format f : {Format::Rewarded, Format::RewardedInterstitial})
        control.settings(n, f).fill = 0;
    for (int i = 0; i < 120; ++i) host_.step();  // first run, SDK start-up
  }

  double now() { return host_.engine().time().time; }
  int pref(const char* key) { return host_.prefs().get_int(key); }
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng_)];
  }

  app::GameHost host_;
  std::mt19937 rng_;
};

TEST_F(AdStorm, CallbacksInAnyOrderNeverCrashAndPayExactlyByTheRules) {
  auto& second = host_.ad_networks().second();
  auto& third = host_.ad_networks().third();
  const std::string unit = "storm-unit";
  const ads::second::AdInfo info{unit, 0.01};
  const ads::second::ErrorInfo error{ads::second::ErrorCode::InternalError, "storm"};
  const ads::third::Placement placement{"DefaultRewardedVideo", "coins", 1};
  const ads::third::Error third_error{509, "storm"};

  // Callbacks the reward rules say pay nothing.
  std::vector<std::function<void()>> quiet;
  for (auto* cb : {&second.interstitial, static_cast<ads::second::InterstitialCallbacks*>(
                                             &second.rewarded_interstitial)}) {
    quiet.push_back([cb, unit, info] { ads::sim::fire(cb->on_loaded, unit, info); });
    quiet.push_back([cb, unit, error] { ads::sim::fire(cb->on_load_failed, unit, error); });
    quiet.push_back(
        [cb, unit, error, info] { ads::sim::fire(cb->on_display_failed, unit, error, info); });
    quiet.push_back([cb, unit, info] { ads::sim::fire(cb->on_displayed, unit, info); });
    quiet.push_back([cb, unit, info] { ads::sim::fire(cb->on_clicked, unit, info); });
    quiet.push_back([cb, unit, info] { ads::sim::fire(cb->on_hidden, unit, info); });
    quiet.push_back([cb, unit, info] { ads::sim::fire(cb->on_revenue_paid, unit, info); });
  }
  auto& rw = second.rewarded;
  quiet.push_back([&rw, unit, info] { ads::sim::fire(rw.on_loaded, unit, info); });
  quiet.push_back([&rw, unit, error] { ads::sim::fire(rw.on_load_failed, unit, error); });
  quiet.push_back(
      [&rw, unit, error, info] { ads::sim::fire(rw.on_display_failed, unit, error, info); });
  quiet.push_back([&rw, unit, info] { ads::sim::fire(rw.on_displayed, unit, info); });
  quiet.push_back([&rw, unit, info] { ads::sim::fire(rw.on_hidden, unit, info); });
  quiet.push_back([&rw, unit, info] {
    ads::sim::fire(rw.on_reward_received, unit, ads::second::Reward{"coins", 1}, info);
  });
  quiet.push_back([&second, unit, info] {
    ads::sim::fire(second.rewarded_interstitial.on_reward_received, unit,
                   ads::second::Reward{"coins", 1}, info);
  });
  for (auto* view : {&second.banner, &second.mrec}) {
    quiet.push_back([view, unit, info] { ads::sim::fire(view->on_loaded, unit, info); });
    quiet.push_back([view, unit, error] { ads::sim::fire(view->on_load_failed, unit, error); });
    quiet.push_back([view, unit, info] { ads::sim::fire(view->on_revenue_paid, unit, info); });
  }
  quiet.push_back(
      [&third, third_error] { ads::sim::fire(third.on_rewarded_video_show_failed, third_error); });
  quiet.push_back(
      [&third, placement] { ads::sim::fire(third.on_rewarded_video_clicked, placement); });
  quiet.push_back(
      [&third, third_error] { ads::sim::fire(third.on_banner_load_failed, third_error); });

  // The primary and fourth networks' interstitial and app-open events, on whatever ad their
  // managers hold at that moment.
  auto primary_ad = [](int which) -> ads::primary::FullScreenAd* {
    auto* m = ads::AD_GoogleAds_Manager::instance.get();
    if (!m) return nullptr;
    return which ? static_cast<ads::primary::FullScreenAd*>(m->appOpenAd.get())
                 : m->interstitialAd.get();
  };
  for (int which : {0, 1}) {
    quiet.push_back([=] {
      if (auto* ad = primary_ad(which)) ads::sim::fire(ad->events.on_opened);
    });
    quiet.push_back([=] {
      if (auto* ad = primary_ad(which)) ads::sim::fire(ad->events.on_closed);
    });
    quiet.push_back([=] {
      if (auto* ad = primary_ad(which)) ads::sim::fire(ad->events.on_impression);
    });
    quiet.push_back([=] {
      if (auto* ad = primary_ad(which))
        ads::sim::fire(ad->events.on_failed_to_show, ads::primary::AdError{});
    });
  }
  auto fourth_ad = [] {
    auto* m = ads::AD_FBAds_Manager::instance.get();
    return m ? m->interstitialAd.get() : nullptr;
  };
  quiet.push_back([=] {
    if (auto* ad = fourth_ad()) ads::sim::fire(ad->did_load);
  });
  quiet.push_back([=] {
    if (auto* ad = fourth_ad()) ads::sim::fire(ad->did_close);
  });
  quiet.push_back([=] {
    if (auto* ad = fourth_ad()) ads::sim::fire(ad->did_fail_with_error, std::string("storm"));
  });

  // Callbacks that each reach the facade's reward payout once.
  const std::vector<std::function<void()>> paying = {
      [&rw, unit, info] { ads::sim::fire(rw.on_revenue_paid, unit, info); },
      [&third, placement] { ads::sim::fire(third.on_rewarded_video_rewarded, placement); },
  };

  // Scene changes every 4 to 8 s, in random order.
  const std::vector<std::string> scenes = {"ZP_Home", "ZP_Loading", "ZP_Kite_Fly"};
  std::vector<double> changes;
  for (double t = now() + 3; t < now() + kFrames / 60.0; t += 4 + 4 * chance(0.5))
    changes.push_back(t);
  size_t next_change = 0;

  int heard = 0, sure_pay = 0, storm_calls = 0;
  const int reward_value = pref(state::kRewardValue);
  const int coins = pref(state::kMTotalCoins);
  for (int frame = 0; frame < kFrames; ++frame) {
    if (next_change < changes.size() && now() >= changes[next_change]) {
      host_.engine().scenes().load_scene(pick(scenes));
      ++next_change;
    }
    const double to_change = next_change < changes.size() ? changes[next_change] - now() : 1e9;
    const int bursts = chance(0.3) ? std::uniform_int_distribution<int>(1, 6)(rng_) : 0;
    for (int b = 0; b < bursts; ++b) {
      ++storm_calls;
      if (!chance(0.25)) {
        pick(quiet)();
        continue;
      }
      // The money video only where the outcome is certain; elsewhere a kind that pays nothing.
      const bool home = home::HomeScreen::instance.get() != nullptr;
      const bool certain = !home || to_change >= kSurelyPaid || to_change <= kSurelyUnpaid;
      const int kind = certain ? pick(std::vector<int>{kMoneyVideo, 0, 99}) : 99;
      host_.prefs().set_int(state::kRewardAdsType, kind);
      const int repeats = chance(0.3) ? 2 : 1;  // a network that reports twice
      for (int r = 0; r < repeats; ++r) {
        pick(paying)();
        ++heard;
        if (kind == kMoneyVideo && home && to_change >= kSurelyPaid) ++sure_pay;
      }
    }
    if (chance(0.01)) host_.engine().set_focus(false);
    if (chance(0.02)) host_.engine().set_focus(true);
    if (auto* facade = ads::AIO_Ads_Manager::instance.get(); facade && chance(0.01))
      chance(0.5) ? facade->AIO_Show_RWD() : facade->AIO_Show_INS();
    host_.step();
  }
  host_.engine().set_focus(true);
  for (int i = 0; i < 180; ++i) host_.step();

  EXPECT_GT(sure_pay, 0) << "the storm never paid the money video";
  EXPECT_EQ(pref(state::kRewardValue) - reward_value, heard);
  EXPECT_EQ(pref(state::kMTotalCoins) - coins, sure_pay * kMoneyCoins);
  RecordProperty("storm_callbacks", storm_calls);
  RecordProperty("rewards_heard", heard);
}

}  // namespace
}  // namespace manja::reliability
