// The facade's reward payout, interstitial tracking, promotion pacing, dialogs and singleton.
#include <string>
#include <vector>

#include "ads/aio_ads_manager.h"
#include "ads/reward_targets.h"
#include "ads_game.h"

namespace manja::ads::testing {
namespace {

// Gives the facade tests reward targets that count what they are paid. The targets are set after
// the first frame, and the events so far are dropped, so a test starts from zero counts and an
// empty event list.
class Facade : public AdsGame {
 protected:
  Facade() {
    ok("frames 1");
    auto& t = reward_targets();
    t.give_money = [this](int coins) { coins_ += coins; };
    t.skip_level = [this] { ++skips_; };
    t.kite_video_done = [this] { ++kite_videos_; };
    events();
  }
  // The targets are shared beyond this object and their lambdas hold this, so they must be cleared
  // before the counters go away.
  ~Facade() override { reward_targets() = {}; }
  AIO_Ads_Manager& facade() { return *AIO_Ads_Manager::instance.get(); }
  int coins_ = 0, skips_ = 0, kite_videos_ = 0;
};

// One reward kind, as stored in REWARD_ADS_TYPE, with the effects expected from a single payout.
struct Payout {
  int kind;
  int coins, skips, kite_videos, video_completed;
  std::vector<std::string> events;
};

class RewardKinds : public Facade, public ::testing::WithParamInterface<Payout> {};

TEST_P(RewardKinds, PayTheKindTheCallerChose) {
  const Payout& p = GetParam();
  ok("setpref REWARD_ADS_TYPE int " + std::to_string(p.kind));
  ok("ad screen");  // no frame between the payout and the checks
  // Cleared first, so that the check for true below proves that the payout sets it.
  primary().rewardClose = false;
  ok("call AIO_Ads_Manager.AIO_RWD_VIDEO_SUCCESS");
  EXPECT_EQ(pref("REWARD_VALUE"), 1);
  EXPECT_EQ(coins_, p.coins);
  EXPECT_EQ(skips_, p.skips);
  EXPECT_EQ(kite_videos_, p.kite_videos);
  EXPECT_EQ(pref("VIDEO_COMPLETED_CHK"), p.video_completed);
  EXPECT_EQ(events(), p.events);
  EXPECT_TRUE(primary().rewardClose);
  // The kind stays: a second payout pays it again.
  ok("call AIO_Ads_Manager.AIO_RWD_VIDEO_SUCCESS");
  // REWARD_VALUE counts payouts and is no mere flag; for kind 1 the coins now stand at 5000.
  EXPECT_EQ(pref("REWARD_VALUE"), 2);
  EXPECT_EQ(coins_, 2 * p.coins);
}

// Kinds 1 to 3 each call one target and send one event, and kind 4 only sets VIDEO_COMPLETED_CHK.
// Kinds 0 and 9 stand for values outside that range: they raise REWARD_VALUE and do nothing more.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardKinds,
    ::testing::Values(Payout{1, 2500, 0, 0, 0, {ad_event("MONEY_RWD_DONE", "MONEY_VIDEO_DONE")}},
                      Payout{2, 0, 1, 0, 0, {ad_event("SKIP_RWD_DONE", "SKIP_VIDEO_DONE")}},
                      Payout{3, 0, 0, 1, 0, {ad_event("KITE_RWD_DONE", "KITE_VIDEO_DONE")}},
                      Payout{4, 0, 0, 0, 1, {}}, Payout{0, 0, 0, 0, 0, {}},
                      Payout{9, 0, 0, 0, 0, {}}));

TEST_F(Facade, AnAbsentTargetStillCountsAndReports) {
  // Kind 1 now has no give_money to call; the count and the event must not depend on it.
  reward_targets() = {};
  ok("setpref REWARD_ADS_TYPE int 1");
  ok("call AIO_Ads_Manager.AIO_RWD_VIDEO_SUCCESS");
  EXPECT_EQ(pref("REWARD_VALUE"), 1);
  EXPECT_EQ(events(), std::vector<std::string>{ad_event("MONEY_RWD_DONE", "MONEY_VIDEO_DONE")});
}

TEST_F(Facade, KiteRewardClosesThePleaseWaitDialogAtOnce) {
  ok("call AIO_Ads_Manager.PleaseWait_Dialog_Show");
  EXPECT_EQ(ok("prop Pls_Wait_Dialog active").at(0), "1");
  ok("setpref REWARD_ADS_TYPE int 3");
  ok("call AIO_Ads_Manager.AIO_RWD_VIDEO_SUCCESS");
  // No time is waited here. Left alone, the dialog would stay for about 1.2 s, so finding it
  // closed shows that the payout did it.
  EXPECT_EQ(ok("prop Pls_Wait_Dialog active").at(0), "0");
}

TEST_F(Facade, InterstitialTrackingNamesTheNetwork) {
  // 0 and 9 lie just outside the known numbers 1 to 8. For them only INS_ADS_DONE is sent, with no
  // network event after it.
  const std::vector<std::pair<int, const char*>> cases = {{0, nullptr},
                                                          {1, "INS_SHOW_1_Admob"},
                                                          {2, "INS_SHOW_2_Applovon"},
                                                          {3, "INS_SHOW_3_Ironsource"},
                                                          {4, "INS_SHOW_4_Facebook"},
                                                          {5, "INS_SHOW_5_Vellum"},
                                                          {6, "INS_SHOW_6_Applovon_extra"},
                                                          {7, "INS_SHOW_7_Vellum_Extra"},
                                                          {8, "INS_SHOW_8_Chartboost"},
                                                          {9, nullptr}};
  for (auto [val, name] : cases) {
    ok("call AIO_Ads_Manager.INS_ADS_DONE_TRACK " + std::to_string(val));
    std::vector<std::string> want{ad_event("INS_ADS_DONE")};
    if (name) want.push_back(ad_event(name));
    EXPECT_EQ(events(), want) << val;
  }
}

TEST_F(Facade, EveryThirdPromotionCallShowsOnePanel) {
  auto panels_shown = [this] {
    int n = 0;
    // active_self adds 1 for a panel that is showing, so two panels open at once would be noticed
    // as well.
    for (auto& p : facade().ADS_Canvas_Obj) n += p->active_self();
    return n;
  };
  // PROMO_ADS_DISPLAY runs 1, 2, 0 over three calls, and a panel appears on the call that brings
  // it back to 0. Nine calls cover three rounds.
  for (int call = 1; call <= 9; ++call) {
    ok("call AIO_Ads_Manager.BT_Show_App_Promotion");
    EXPECT_EQ(panels_shown(), call % 3 == 0 ? 1 : 0) << "call " << call;
    EXPECT_EQ(pref("PROMO_ADS_DISPLAY"), call % 3) << "call " << call;
    if (call % 3 == 0) {
      // The click opens the promotion link and closes the panel; if it stayed open, the count on
      // the next call would be 1 instead of 0.
      ok("click BT_ADS_CLIK");
      EXPECT_EQ(host_.platform().take_requests(),
                std::vector<std::string>{"open " + facade().Promotion_URL});
      EXPECT_EQ(panels_shown(), 0);
    }
  }
  facade().ADS_Canvas_Obj.clear();
  // A stored 2 makes the next call the third one. With the panel list empty, the counter must
  // still wrap to 0.
  ok("setpref PROMO_ADS_DISPLAY int 2");
  ok("call AIO_Ads_Manager.BT_Show_App_Promotion");
  EXPECT_EQ(pref("PROMO_ADS_DISPLAY"), 0);
}

TEST_F(Facade, WaitingDialogsHideThemselvesAfterOnePointTwoSeconds) {
  for (const char* dialog : {"ADS_Loading_Dialog", "Pls_Wait_Dialog"}) {
    std::string show = std::string(dialog) == "Pls_Wait_Dialog" ? "PleaseWait_Dialog_Show"
                                                                : "ADS_Coming_Dialog_Show";
    ok("call AIO_Ads_Manager." + show);
    // The checks stand at 1.1 s and 1.25 s, on either side of the 1.2 s limit, with some room for
    // frame steps.
    ok("wait 1.1");
    EXPECT_EQ(ok(std::string("prop ") + dialog + " active").at(0), "1") << dialog;
    ok("wait 0.15");
    EXPECT_EQ(ok(std::string("prop ") + dialog + " active").at(0), "0") << dialog;
  }
}

TEST_F(Facade, BannerFallsBackFromPrimaryToThirdToFifthAndShowsTheFrame) {
  // Only the fifth network can fill a banner, so the request has to fail on the way there before
  // one shows.
  all_networks("fill=0 latency=0");
  ok("ad fifth banner fill=1");
  ok("wait 2");
  // Reading the log empties it, so the lines checked later come from the banner request.
  log();
  ok("call AIO_Ads_Manager.AIO_Show_Banner");
  ok("wait 0.1");
  // Read at 0.1 s, before the 0.2 s delay is over, so the request line must not be there yet.
  auto early = log();
  EXPECT_EQ(std::find(early.begin(), early.end(), "Call_ Show Banner"), early.end())
      << "the request waits 0.2 s";
  // Covers the rest of the delay and the failed attempts that come before the fifth network's
  // banner.
  ok("wait 1");
  auto lines = log();
  for (const char* want : {"Call_ Show Banner", "Banner ad failed to load with error: No fill.",
                           "vellum-script: I got banner VideoAdShowFailedEvent, code :  606, "
                           "description : No fill"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
  // Compares the full list, so a view left behind by a network that failed would break the test.
  EXPECT_EQ(ok("ad screen"), std::vector<std::string>{"view fifth banner bottom-center"});
  EXPECT_EQ(ok("prop Banner_Canvas_Obj active").at(0), "1");

  ok("call AIO_Ads_Manager.AIO_Hide_Banner");
  // Hiding the banner must take its frame away too.
  EXPECT_EQ(ok("prop Banner_Canvas_Obj active").at(0), "0");
}

TEST_F(Facade, ASecondCopyRemovesItselfAndTheFirstStays) {
  AIO_Ads_Manager* first = &facade();
  // The registered scenes all add the persistent managers, so loading another one creates a second
  // set beside the survivors.
  ok("load ZP_Loading");
  ok("frames 2");
  // A count of 1 alone would also hold if the new copy had replaced the old one; comparing the
  // pointers shows that the first one stayed.
  EXPECT_EQ(AIO_Ads_Manager::instance.get(), first);
  EXPECT_EQ(ok("count AIO_Ads_Manager").at(0), "1");
  EXPECT_EQ(ok("count AD_GoogleAds_Manager").at(0), "1");
  EXPECT_EQ(ok("count GameAnalytics_INIT_Script").at(0), "1");
}

}  // namespace
}  // namespace manja::ads::testing
