// Behaviour particular to each network: back-off, reload routine, object-per-load lifecycle,
// readiness flags, app-open ads on return.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/ad_fbads_manager.h"
#include "ads/ad_vellumads_manager.h"
#include "ads/ads_applovin_manager.h"
#include "ads/sim/sim_core.h"
#include "ads_game.h"

namespace manja::ads::testing {
namespace {

using sim::Format;
using sim::Network;

// Tests here first script every network through all_networks, then override single formats with an
// "ad ..." line. That order matters: the later line replaces the blanket setting, so the one
// network under test answers differently from the rest.
class Networks : public AdsGame {
 protected:
  // Runs frames until the count of loads of (n, f) has grown, or `limit` seconds.
  double seconds_until_next_load(Network n, Format f, double limit) {
    // The baseline is read on entry, so a load made before the call is not counted. A wait that
    // runs past the expected load makes this helper measure the one after it.
    int before = stats(n, f).loads;
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      host_.step();
      // Frames count from 1 at 60 a second, so 120 frames give 2.0 and a success is never 0.
      // Callers can therefore test for a load with > 0 and for none with < 0, the -1 below.
      if (stats(n, f).loads > before) return frame / 60.0;
    }
    return -1;
  }
};

// Every network's callbacks come through one queue: what is due runs in time order, posted
// order among equals, and what a callback posts waits for the next frame.
TEST(SimQueue, DeliversInTimeThenPostedOrderAndNeverInsideTheCallThatPosts) {
  sim::SimCore core(1);
  std::vector<std::string> ran;
  core.post(0.5, [&] { ran.push_back("first at 0.5"); });
  core.post(0.2, [&] { ran.push_back("at 0.2"); });
  core.post(0.5, [&] {
    ran.push_back("second at 0.5");
    core.post(0, [&] { ran.push_back("posted by it"); });
  });
  // The nested post has no delay and falls due inside this one-second window, yet it is left out:
  // a call runs only what was queued before its callbacks began posting.
  core.advance(1.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"at 0.2", "first at 0.5", "second at 0.5"}));
  // No time passes here. Advancing by zero still delivers what is already due, which is how the
  // nested callback gets its turn.
  core.advance(0);
  EXPECT_EQ(ran.back(), "posted by it");
}

TEST_F(Networks, SecondNetworkBacksOffTwoToSixtyFourSecondsAndResetsOnALoad) {
  // No fill and no latency make every load fail almost at once, so the time between two loads is
  // the back-off delay alone. The 0.05 s tolerance below, three frames, absorbs the delivery of
  // the callback.
  all_networks("fill=0 latency=0");
  // The first load comes with the SDK's start-up.
  ASSERT_GT(seconds_until_next_load(Network::Second, Format::Interstitial, 5), 0);
  // The delay doubles with each failure until it reaches 64 s and then stays there, which the
  // repeated 64s check. The limit of 70 s has to exceed that cap, or the last waits would return
  // -1.
  for (double want : {2, 4, 8, 16, 32, 64, 64, 64})
    EXPECT_NEAR(seconds_until_next_load(Network::Second, Format::Interstitial, 70), want, 0.05);
  // Eight measured waits mean at least eight reported failures, so the counter goes on rising
  // after the delay has stopped at 64 s. The bound is open because the ninth load's failure may or
  // may not have arrived yet.
  EXPECT_GE(ADS_AppLovin_Manager::instance->interstitialRetryAttempt, 8);

  ok("ad second interstitial fill=1");
  // A retry is still pending, up to 64 s away. This runs up to that load, which now fills, and the
  // two frames after it let the success callback reach the manager and clear the counter.
  seconds_until_next_load(Network::Second, Format::Interstitial, 70);
  ok("frames 2");
  EXPECT_EQ(ADS_AppLovin_Manager::instance->interstitialRetryAttempt, 0);
  // Shown and hidden, it loads again at once; that load fails and waits 2 s again.
  ok("ad second interstitial fill=0 duration=0.5");
  ok("setpref M_LEVEL_NO int 3");
  ok("call ADS_AppLovin_Manager.Applovin_ShowInterstitial_Extra_Last");
  // This wait must end before the ad is hidden. If the reload fell inside it, the next line would
  // catch the 2 s retry instead, and the line after that would measure 4 s.
  ok("wait 1.2");
  EXPECT_GT(seconds_until_next_load(Network::Second, Format::Interstitial, 2), 0);
  // A delay of 2 s, not 4 or 64, shows that the filled load started the sequence afresh and that
  // the failed reload counts as its first failure.
  EXPECT_NEAR(seconds_until_next_load(Network::Second, Format::Interstitial, 5), 2, 0.05);
}

// Every callback the second network's manager registers, raised once: the lines it writes
// are the game's own, and a dismissed or paid rewarded format reaches the facade.
TEST_F(Networks, SecondNetworkCallbacksWriteTheGamesLinesAndReachTheFacade) {
  // With a latency of 1000 s no scripted load answers during the test, so the log lines and
  // counter changes checked below come only from the callbacks raised by hand.
  all_networks("fill=0 latency=1000");
  ok("wait 1");  // the SDK is up; its first loads never answer
  log();
  second::Sdk& s = sims().second();
  const second::AdInfo info{"unit", 0.01};
  const second::ErrorInfo no_fill{second::ErrorCode::NoFill, "no fill"};
  const second::ErrorInfo internal{second::ErrorCode::InternalError, "display failed"};
  const second::Reward reward{"coins", 1};
  // One callback with its expected effect: the exact log lines, and the values of the two counters
  // afterwards, both starting from 0. A case that leaves out the counts expects no change to
  // either.
  struct Case {
    const char* what;
    std::function<void()> raise;
    std::vector<std::string> lines;
    int rewards = 0;
    int promotions = 0;
  };
  // The counters don't follow the callback names. For the rewarded format the revenue callback
  // adds to REWARD_VALUE and the reward callback only writes a line. For the rewarded
  // interstitial, revenue adds to PROMO_ADS_DISPLAY instead. Hiding either format adds one
  // promotion.
  const std::vector<Case> cases = {
      {"interstitial loaded",
       [&] { s.interstitial.on_loaded("unit", info); },
       {"Interstitial loaded"}},
      {"interstitial load failed",
       [&] { s.interstitial.on_load_failed("unit", no_fill); },
       {"Interstitial failed to load with error code: NoFill"}},
      {"interstitial display failed",
       [&] { s.interstitial.on_display_failed("unit", internal, info); },
       {"Interstitial failed to display with error code: InternalError"}},
      {"interstitial hidden",
       [&] { s.interstitial.on_hidden("unit", info); },
       {"Interstitial dismissed"}},
      {"interstitial revenue",
       [&] { s.interstitial.on_revenue_paid("unit", info); },
       {"Interstitial revenue paid"}},
      {"rewarded loaded", [&] { s.rewarded.on_loaded("unit", info); }, {"Rewarded ad loaded"}},
      {"rewarded load failed",
       [&] { s.rewarded.on_load_failed("unit", no_fill); },
       {"Rewarded ad failed to load with error code: NoFill"}},
      {"rewarded display failed",
       [&] { s.rewarded.on_display_failed("unit", internal, info); },
       {"Rewarded ad failed to display with error code: InternalError"}},
      {"rewarded displayed",
       [&] { s.rewarded.on_displayed("unit", info); },
       {"Rewarded ad displayed"}},
      {"rewarded clicked", [&] { s.rewarded.on_clicked("unit", info); }, {"Rewarded ad clicked"}},
      {"rewarded hidden",
       [&] { s.rewarded.on_hidden("unit", info); },
       {"Rewarded ad dismissed"},
       0,
       1},
      {"rewarded reward",
       [&] { s.rewarded.on_reward_received("unit", reward, info); },
       {"Rewarded ad received reward"}},
      {"rewarded revenue",
       [&] { s.rewarded.on_revenue_paid("unit", info); },
       {"Rewarded ad revenue paid"},
       1,
       0},
      {"rewarded interstitial loaded",
       [&] { s.rewarded_interstitial.on_loaded("unit", info); },
       {"Rewarded interstitial ad loaded"}},
      {"rewarded interstitial load failed",
       [&] { s.rewarded_interstitial.on_load_failed("unit", no_fill); },
       {"Rewarded interstitial ad failed to load with error code: NoFill"}},
      {"rewarded interstitial display failed",
       [&] { s.rewarded_interstitial.on_display_failed("unit", internal, info); },
       {"Rewarded interstitial ad failed to display with error code: InternalError"}},
      {"rewarded interstitial displayed",
       [&] { s.rewarded_interstitial.on_displayed("unit", info); },
       {"Rewarded interstitial ad displayed"}},
      {"rewarded interstitial clicked",
       [&] { s.rewarded_interstitial.on_clicked("unit", info); },
       {"Rewarded interstitial ad clicked"}},
      {"rewarded interstitial hidden",
       [&] { s.rewarded_interstitial.on_hidden("unit", info); },
       {"Rewarded interstitial ad dismissed"},
       0,
       1},
      {"rewarded interstitial reward",
       [&] { s.rewarded_interstitial.on_reward_received("unit", reward, info); },
       {"Rewarded interstitial ad received reward"}},
      {"rewarded interstitial revenue",
       [&] { s.rewarded_interstitial.on_revenue_paid("unit", info); },
       {"Rewarded interstitial ad revenue paid"},
       0,
       1},
      {"banner loaded", [&] { s.banner.on_loaded("unit", info); }, {"Banner ad loaded"}},
      {"banner load failed",
       [&] { s.banner.on_load_failed("unit", no_fill); },
       {"Banner ad failed to load with error code: NoFill"}},
      {"banner clicked", [&] { s.banner.on_clicked("unit", info); }, {"Banner ad clicked"}},
      {"banner revenue",
       [&] { s.banner.on_revenue_paid("unit", info); },
       {"Banner ad revenue paid"}},
      {"mrec loaded", [&] { s.mrec.on_loaded("unit", info); }, {"MRec ad loaded"}},
      {"mrec load failed",
       [&] { s.mrec.on_load_failed("unit", no_fill); },
       {"MRec ad failed to load with error code: NoFill"}},
      {"mrec clicked", [&] { s.mrec.on_clicked("unit", info); }, {"MRec ad clicked"}},
      {"mrec revenue", [&] { s.mrec.on_revenue_paid("unit", info); }, {"MRec ad revenue paid"}},
  };
  // Both counters go back to 0 before each callback, so every case is judged alone and the order
  // of the table doesn't matter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ok("setpref REWARD_VALUE int 0");
    ok("setpref PROMO_ADS_DISPLAY int 0");
    c.raise();
    // Reading the log also empties it, so this compares just the lines of the callback raised
    // above, and an extra line fails as surely as a missing one.
    EXPECT_EQ(log(), c.lines);
    EXPECT_EQ(pref("REWARD_VALUE"), c.rewards);
    EXPECT_EQ(pref("PROMO_ADS_DISPLAY"), c.promotions);
  }
  // The plain interstitial says nothing as it shows or is clicked.
  EXPECT_FALSE(s.interstitial.on_displayed);
  EXPECT_FALSE(s.interstitial.on_clicked);
}

TEST_F(Networks, ThirdNetworkReloadsItsInterstitialEveryTenSecondsOnlyWithInternet) {
  all_networks("fill=0 latency=0");
  ok("frames 1");
  EXPECT_NEAR(seconds_until_next_load(Network::Third, Format::Interstitial, 12), 10, 0.05);
  ok("net offline");
  // The 10.5 s window covers one whole ten-second tick, so the negative result means a tick came
  // and was skipped for want of internet.
  EXPECT_LT(seconds_until_next_load(Network::Third, Format::Interstitial, 10.5), 0);
  ok("net online");
  // The timer keeps running while offline. Counted from the last load, the tick at 10 s was
  // skipped and 10.5 s have gone by, so the tick at 20 s is 9.5 s away.
  EXPECT_NEAR(seconds_until_next_load(Network::Third, Format::Interstitial, 12), 9.5, 0.1);
  // A ready interstitial is not reloaded.
  ok("ad third interstitial fill=1");
  seconds_until_next_load(Network::Third, Format::Interstitial, 12);
  // Two ticks fall within 25 s, and neither may start a load while the filled interstitial is
  // waiting.
  EXPECT_LT(seconds_until_next_load(Network::Third, Format::Interstitial, 25), 0);
}

TEST_F(Networks, FourthNetworkMakesAnObjectPerLoadAndDisposesSafely) {
  all_networks("fill=1 latency=0 duration=1");
  ok("frames 2");
  auto& sdk = sims().fourth();
  EXPECT_EQ(sdk.created(), 2);  // an interstitial and a rewarded video at start
  EXPECT_EQ(sdk.last_reward_data().user_id, "USER_ID");
  EXPECT_EQ(sdk.last_reward_data().currency, "REWARD_ID");
  auto& fourth = *AD_FBAds_Manager::instance.get();
  EXPECT_TRUE(fourth.isInterstitialLoaded);

  // The replacement made during the show stays unanswered through both waits, 2.7 s in total, so
  // the loaded flag is false and the close finds an interstitial that never became ready.
  ok("ad fourth interstitial latency=30");
  ok("call AD_FBAds_Manager.ShowInterstitial");
  ok("wait 1.2");
  EXPECT_FALSE(fourth.isInterstitialLoaded);
  EXPECT_EQ(sdk.created(), 3);  // the one on screen is replaced at once
  ok("wait 1.5");
  EXPECT_EQ(sdk.created(), 4);  // its close disposes the replacement and makes another
  EXPECT_EQ(sdk.disposed(), 1);

  ok("call AD_FBAds_Manager.HideBanner_ADS");
  ok("call AD_FBAds_Manager.Show_Banner_ADS");
  ok("call AD_FBAds_Manager.HideBanner_ADS");
  ok("call AD_FBAds_Manager.Show_Banner_ADS");
  EXPECT_EQ(sdk.disposed_twice(), 1);
  ok("frames 2");
  EXPECT_EQ(ok("prop Banner_Canvas_Obj active").at(0), "1");
  auto screen = ok("ad screen");
  EXPECT_NE(std::find(screen.begin(), screen.end(), "view fourth banner bottom"), screen.end());
}

TEST_F(Networks, FourthNetworkPaysOnlyAWatchedVideoAndSaysSoWhenTornDown) {
  all_networks("fill=0 latency=0 duration=1");
  ok("ad fourth rewarded fill=1 outcome=fail");
  ok("frames 2");
  log();
  ok("call AD_FBAds_Manager.ShowRewardedVideo");
  ok("wait 1.5");
  // Kept in a variable because reading empties the log: a second call would return different
  // lines, and the iterators below must belong to one vector.
  auto lines = log();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Rewarded video activity destroyed without being closed first."),
            lines.end());
  EXPECT_EQ(pref("REWARD_VALUE"), 0);
  ok("net offline");
  ok("call AD_FBAds_Manager.ShowRewardedVideo");
  EXPECT_EQ(log(), std::vector<std::string>{"Show Reward Video"});
}

TEST_F(Networks, FifthNetworkFlagsStayTrueAfterAShowAndFallOnAShowFailure) {
  all_networks("fill=0 latency=0 duration=0.5");
  ok("ad fifth interstitial fill=1");
  ok("frames 2");
  auto& fifth = *AD_VellumAds_Manager::instance.get();
  ASSERT_TRUE(fifth.IS_Loaded_INS);
  ok("ad fifth interstitial latency=30");  // the reload after the show takes a while
  ok("call AD_VellumAds_Manager.VellumADS_ShowInterstitialAd");
  ok("wait 2");
  // The flag says that an ad was loaded once, not that one is ready now: it is still true here
  // although the reload takes 30 s.
  EXPECT_TRUE(fifth.IS_Loaded_INS);
  events();
  // The placement has not reloaded: the show fails, the flag falls, nothing is reported shown.
  ok("call AD_VellumAds_Manager.VellumADS_ShowInterstitialAd");
  ok("wait 1.5");
  EXPECT_FALSE(fifth.IS_Loaded_INS);
  EXPECT_EQ(events(), std::vector<std::string>{ad_event("TEST_AD_VL")});
  EXPECT_EQ(ok("prop ADS_Loading_Dialog active").at(0), "0");
  // Now the request goes on to the second network's extra interstitial.
  ok("call AD_VellumAds_Manager.VellumADS_ShowInterstitialAd");
  // No frame is run between the call and this check, so the request has to pass on to the second
  // network within the call itself, with both click events in this order.
  EXPECT_EQ(events(), (std::vector<std::string>{ad_event("TEST_AD_VL"), ad_event("TEST_AD_AP_E")}));
}

TEST_F(Networks, FifthNetworkSetsTheCloseFlagAndCountsPromotionOnEveryShowEnd) {
  all_networks("fill=0 latency=0 duration=0.5");
  ok("ad fifth rewarded fill=1 outcome=skip");
  ok("frames 2");
  // Cleared first, so that finding it true afterwards proves this show raised it. The video is
  // skipped, so the flag and the promotion count can't depend on a reward.
  primary().rewardClose = false;
  ok("call AD_VellumAds_Manager.VellumADS_Show_RWD_VIDEO");
  ok("wait 1");
  EXPECT_TRUE(primary().rewardClose);
  EXPECT_EQ(pref("PROMO_ADS_DISPLAY"), 1);
  EXPECT_EQ(pref("REWARD_VALUE"), 0);
}

TEST_F(Networks, SecondNetworkBannerAndMRecShowOnlyWhenAskedAfterStartUp) {
  all_networks("fill=1 latency=0");
  ok("call ADS_AppLovin_Manager.AppLovin_Banner_Show");  // before the SDK is up: forgotten
  ok("wait 1");
  EXPECT_EQ(ok("ad screen"), std::vector<std::string>{"none"});
  ok("call ADS_AppLovin_Manager.AppLovin_Banner_Show");
  EXPECT_EQ(ok("ad screen"), (std::vector<std::string>{"view second banner top-left",
                                                       "view second mrec top-right"}));
  ok("call ADS_AppLovin_Manager.AppLovin_Banner_Hide");
  EXPECT_EQ(ok("ad screen"), std::vector<std::string>{"none"});
}

class AppOpen : public AdsGame {
 protected:
  // Every network has ads, or only the ones `only` names ("fifth rewarded").
  explicit AppOpen(const std::vector<std::string>& only = {}) {
    // With an empty list every format fills. Otherwise everything starts unfilled and the loop
    // below turns on just the named formats, so a request can only be met by one of those.
    all_networks(std::string(only.empty() ? "fill=1" : "fill=0") + " latency=0 duration=1");
    for (const auto& ad : only) ok("ad " + ad + " fill=1 outcome=complete");
    ok("clock 2026-03-02T10:00:00");
    ok("wait 1");
    log();
  }
  // Leaves the game and comes back, then reports whether an app-open ad took the screen. The
  // answer is read before the wait, which outlasts the ad's one second, so the screen is free
  // again for the next call.
  bool app_open_on_return() {
    ok("focus 0");
    ok("focus 1");
    ok("frames 1");
    bool shown = ok("ad screen").at(0).starts_with("full-screen primary app_open");
    ok("wait 1.5");
    return shown;
  }
};

TEST_F(AppOpen, AGenuineReturnShowsOneAndItsCloseRequestsTheNext) {
  EXPECT_TRUE(app_open_on_return());
  auto lines = log();
  for (const char* want :
       {"CHECK PAUSE", "FOCUS: ==========> OPEN ADS", "FOCUS: Can show open ads",
        "Call Show app open ads....", "App open ad closed.", "Requesting App Open ad."})
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
  ok("frames 2");
  EXPECT_TRUE(app_open_on_return());
}

TEST_F(AppOpen, NoneAfterTheGamesOwnFullScreenAdThenOneOnTheNextReturn) {
  ok("setpref M_LEVEL_NO int 3");
  ok("call AIO_Ads_Manager.AIO_Show_INS");
  ok("wait 2");  // the interstitial takes the focus and gives it back as it closes
  EXPECT_FALSE(primary().interClose);
  EXPECT_FALSE(primary().rewardClose);
  EXPECT_EQ(ok("ad screen").at(0), "none");
  EXPECT_TRUE(app_open_on_return());
}

TEST_F(AppOpen, FlagsWaitForAReturnWithAnAdAvailable) {
  // The flag is spent only on a return that could have shown an ad. The first return has none and
  // leaves it raised, the second has one and spends the flag, and the third shows the ad.
  primary().DestroyAppOpenAd();
  primary().interClose = true;
  EXPECT_FALSE(app_open_on_return());
  EXPECT_TRUE(primary().interClose);
  primary().RequestAndLoadAppOpenAd();
  ok("frames 2");
  EXPECT_FALSE(app_open_on_return());  // swallowed by the waiting flag
  EXPECT_TRUE(app_open_on_return());
}

// Two loaders: the one the game starts with keeps its ad for a return; the app-state one
// keeps none of it and only marks an ad as showing.
TEST_F(AppOpen, TheStartingLoaderKeepsItsAdTheAppStateOneOnlyMarksIt) {
  struct Case {
    const char* op;
    const char* first_line;
    bool keeps_ad;
  };
  for (const Case& c : {Case{"RequestAndLoadAppOpenAd", "Requesting App Open ad.", true},
                        Case{"LoadAd", "REQUEST OPEN ADS", false}}) {
    SCOPED_TRACE(c.op);
    primary().isShowingAd = false;
    ok(std::string("call AD_GoogleAds_Manager.") + c.op);
    ok("frames 2");
    EXPECT_EQ(log(),
              (std::vector<std::string>{
                  c.first_line, "App Open ad loaded. Please background the app and return."}));
    // In the second pass the close of the previous ad has already requested another, so a null
    // pointer means that LoadAd leaves not even that one held.
    EXPECT_EQ(primary().appOpenAd != nullptr, c.keeps_ad);
    EXPECT_EQ(primary().isShowingAd, !c.keeps_ad);
    EXPECT_EQ(app_open_on_return(), c.keeps_ad);
    log();
  }
}

// The game's own full-screen ad from a later network: its closing callbacks come before
// the focus, so the flag they raise is spent on that return and the player's next return
// shows an app-open ad.
struct LaterNetworkAd {
  const char* ad;       // the one network and format with fill
  const char* request;  // the facade operation that asks for it
};

class ReturnAfterLaterNetworkAd : public AppOpen,
                                  public ::testing::WithParamInterface<LaterNetworkAd> {
 protected:
  // The parameter is already set when the fixture is constructed, so it can choose the fill here.
  // With every other network empty, the facade's request falls through to the named one.
  ReturnAfterLaterNetworkAd() : AppOpen({"primary app_open", GetParam().ad}) {}
};

TEST_P(ReturnAfterLaterNetworkAd, TheNextGenuineReturnShowsAnAppOpenAd) {
  ok("setpref M_LEVEL_NO int 3");
  ok(std::string("call AIO_Ads_Manager.") + GetParam().request);
  // Until the ad has taken the screen and given it back.
  auto frames_until = [this](bool on_screen) {
    for (int frame = 0; frame < 3 * 60; ++frame) {
      if (sims().core().full_screen().has_value() == on_screen) return true;
      host_.step();
    }
    return false;
  };
  // The ad must be seen on screen before waiting for it to leave. The screen starts empty, so the
  // second wait alone would succeed at once, before the ad had appeared.
  ASSERT_TRUE(frames_until(true)) << GetParam().ad;
  ASSERT_TRUE(frames_until(false)) << GetParam().ad;
  ok("frames 2");
  EXPECT_TRUE(app_open_on_return()) << GetParam().ad;
}

INSTANTIATE_TEST_SUITE_P(FourthAndFifth, ReturnAfterLaterNetworkAd,
                         ::testing::Values(LaterNetworkAd{"fourth interstitial", "AIO_Show_INS"},
                                           LaterNetworkAd{"fourth rewarded", "AIO_Show_RWD"},
                                           LaterNetworkAd{"fifth interstitial", "AIO_Show_INS"},
                                           LaterNetworkAd{"fifth rewarded", "AIO_Show_RWD"}),
                         [](const auto& i) {
                           std::string name = i.param.ad;
                           // Test names may hold only letters, digits and underscores, so "fourth
                           // rewarded" becomes "fourth_rewarded".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(Networks, AFifthNetworkManagerGoneWhileItsAdShowsHearsNothingOfItsEnd) {
  all_networks("fill=0 latency=0 duration=1");
  ok("ad fifth rewarded fill=1 outcome=complete");
  ok("frames 2");
  ok("call AD_VellumAds_Manager.VellumADS_Show_RWD_VIDEO");
  ok("frames 2");
  ASSERT_TRUE(sims().core().full_screen().has_value());
  // The ad is on screen and set to complete, which would pay if the manager still listened. The
  // instance must not be used after this line.
  host_.engine().world().destroy(AD_VellumAds_Manager::instance->game_object());
  ok("wait 1.5");
  EXPECT_FALSE(sims().core().full_screen().has_value());
  EXPECT_EQ(pref("REWARD_VALUE"), 0);
}

TEST_F(AppOpen, AnAdOlderThanFourHoursIsNeverShown) {
  ok("clock 2026-03-02T13:59:58");
  EXPECT_TRUE(app_open_on_return());
  ok("frames 2");
  // The ad on hand was requested as the previous one closed, shortly before 14:00:00, so it is now
  // just over four hours old. The first return, at 13:59:58, was just under that age.
  ok("clock 2026-03-02T18:00:00");
  EXPECT_FALSE(app_open_on_return());
}

}  // namespace
}  // namespace manja::ads::testing
