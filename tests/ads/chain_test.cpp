// The interstitial chain of seven steps and the rewarded chain of five: each network in turn
// is the first with an ad, and the request ends with that network's show.
#include <string>
#include <vector>

#include "ads/ad_vellumads_manager.h"
#include "ads_game.h"

namespace manja::ads::testing {
namespace {

// One row of the interstitial table. The ready text is pasted into an "ad ... fill=1" console
// line, so it must be a network name and a format name separated by a space.
struct InterstitialStep {
  const char* ready;  // the one network and format with fill
  std::vector<std::string> events;
  bool dialog;  // the ads-coming dialog shows before the ad
};

class InterstitialChain : public AdsGame, public ::testing::WithParamInterface<InterstitialStep> {};

// The chain runs inside the request, so its synchronous reports come before the request's own.
TEST_P(InterstitialChain, FirstNetworkWithAnAdShowsItAndIsReported) {
  // Empty every network first, then fill one; the other order would wipe the single fill. The 3 s
  // duration keeps the ad on screen until the last check.
  all_networks("fill=0 latency=0 duration=3");
  ok(std::string("ad ") + GetParam().ready + " fill=1");
  ok("wait 3");
  // Level 3 is the lowest at which the chain runs; NoInterstitialBelowLevelThree covers the levels
  // below.
  ok("setpref M_LEVEL_NO int 3");
  // Reading the events also empties the list, so the start-up ones do not count below.
  events();
  ok("call AIO_Ads_Manager.AIO_Show_INS");
  EXPECT_TRUE(primary().interClose);
  ok("frames 2");
  EXPECT_EQ(ok("prop ADS_Loading_Dialog active").at(0), GetParam().dialog ? "1" : "0");
  // The dialog lasts about 1.2 s, and two frames have already passed, so by now it must be closed
  // and the ad showing.
  ok("wait 1.2");
  EXPECT_EQ(ok("prop ADS_Loading_Dialog active").at(0), "0");
  // The order matters: the first network shows within the request, so INS_ADS_DONE comes before
  // INS_ADS_CALL, while the later ones show after the dialog and report after it.
  EXPECT_EQ(events(), GetParam().events);
  EXPECT_TRUE(ok("ad screen").at(0).starts_with("full-screen")) << GetParam().ready;
}

// Rows follow the chain's order. The second network appears twice, with its rewarded interstitial
// at step 2 and its plain interstitial at step 6. Step 7 has no row because it uses the same
// format as step 5, which would take the ad first; TheFifthNetworksExtraUnitReportsSeven calls it
// directly.
INSTANTIATE_TEST_SUITE_P(
    EachStep, InterstitialChain,
    ::testing::Values(
        InterstitialStep{
            "primary interstitial",
            {ad_event("INS_ADS_DONE"), ad_event("INS_SHOW_1_Admob"), ad_event("INS_ADS_CALL")},
            false},
        InterstitialStep{
            "second rewarded_interstitial",
            {ad_event("INS_ADS_CALL"), ad_event("INS_ADS_DONE"), ad_event("INS_SHOW_2_Applovon")},
            true},
        InterstitialStep{
            "third interstitial",
            {ad_event("INS_ADS_CALL"), ad_event("INS_ADS_DONE"), ad_event("INS_SHOW_3_Ironsource")},
            true},
        InterstitialStep{
            "fourth interstitial",
            {ad_event("INS_ADS_CALL"), ad_event("INS_ADS_DONE"), ad_event("INS_SHOW_4_Facebook")},
            true},
        InterstitialStep{"fifth interstitial",
                         {ad_event("TEST_AD_VL"), ad_event("INS_ADS_CALL"),
                          ad_event("INS_ADS_DONE"), ad_event("INS_SHOW_5_Vellum")},
                         true},
        InterstitialStep{"second interstitial",
                         {ad_event("TEST_AD_VL"), ad_event("TEST_AD_AP_E"),
                          ad_event("INS_ADS_CALL"), ad_event("TEST_AD_AP_SHOW"),
                          ad_event("INS_ADS_DONE"), ad_event("INS_SHOW_6_Applovon_extra")},
                         true}));

class Chains : public AdsGame {};

TEST_F(Chains, WithNothingAnywhereTheInterstitialChainEndsAtTheFifthNetworksLastStep) {
  all_networks("fill=0 latency=0");
  ok("wait 3");
  ok("setpref M_LEVEL_NO int 3");
  events();
  // Taken after start-up, so that only the loads caused by the request are compared.
  int fifth_loads = stats(sim::Network::Fifth, sim::Format::Interstitial).loads;
  ok("call AIO_Ads_Manager.AIO_Show_INS");
  ok("wait 2");
  // The request is still reported, but with nothing shown there is no INS_ADS_DONE.
  EXPECT_EQ(events(), (std::vector<std::string>{ad_event("TEST_AD_VL"), ad_event("TEST_AD_AP_E"),
                                                ad_event("INS_ADS_CALL")}));
  // Steps 5 and 7 each ask for one more load of the fifth network's interstitial.
  EXPECT_EQ(stats(sim::Network::Fifth, sim::Format::Interstitial).loads, fifth_loads + 2);
  EXPECT_EQ(ok("ad screen").at(0), "none");
}

TEST_F(Chains, TheFifthNetworksExtraUnitReportsSeven) {
  all_networks("fill=0 latency=0 duration=1");
  ok("ad fifth interstitial fill=1");
  ok("wait 3");
  events();
  ok("call AD_VellumAds_Manager.VellumADS_ShowInterstitialAd_Extra_LAST");
  ok("wait 1.5");
  EXPECT_EQ(events(), (std::vector<std::string>{ad_event("INS_ADS_DONE"),
                                                ad_event("INS_SHOW_7_Vellum_Extra")}));
}

TEST_F(Chains, NoInterstitialBelowLevelThree) {
  // Every offered format has an ad here, so the level is the only thing that can hold the
  // interstitial back.
  all_networks("fill=1 latency=0");
  ok("wait 3");
  for (int level : {1, 2}) {
    ok("setpref M_LEVEL_NO int " + std::to_string(level));
    ok("call AIO_Ads_Manager.AIO_Show_INS");
    ok("wait 2");
    EXPECT_TRUE(events().empty()) << "level " << level;
    EXPECT_FALSE(primary().interClose);
    // rfind from position 0 is a prefix test. It rules out a full-screen ad only, so a banner view
    // on the screen does not fail the test.
    EXPECT_EQ(ok("ad screen").at(0).rfind("full-screen", 0), std::string::npos);
  }
}

TEST_F(Chains, FromLevelThreeTheCallIsReportedEvenWithoutThePrimaryManager) {
  // The first frame must run before the manager's instance can be used below.
  ok("frames 1");
  ok("setpref M_LEVEL_NO int 3");
  host_.engine().world().destroy(AD_GoogleAds_Manager::instance->game_object());
  // Lets the destruction take effect before the request is made.
  ok("frames 1");
  events();
  ok("call AIO_Ads_Manager.AIO_Show_INS");
  EXPECT_EQ(events(), std::vector<std::string>{ad_event("INS_ADS_CALL")});
}

// One row of the rewarded table: the only network with a video, how that video ends, and the
// REWARD_VALUE expected afterwards.
struct RewardedStep {
  const char* network;
  const char* outcome;
  int paid;
};

class RewardedChain : public AdsGame, public ::testing::WithParamInterface<RewardedStep> {};

TEST_P(RewardedChain, FirstNetworkWithAVideoShowsItAndPaysAsItsCallbacksSay) {
  all_networks("fill=0 latency=0 duration=2");
  ok(std::string("ad ") + GetParam().network + " rewarded fill=1 outcome=" + GetParam().outcome);
  ok("wait 3");
  // Kind 0 has no payout of its own, so REWARD_VALUE alone tells whether the video paid.
  ok("setpref REWARD_ADS_TYPE int 0");
  ok("call AIO_Ads_Manager.AIO_Show_RWD");
  EXPECT_TRUE(primary().rewardClose);
  ok("wait 0.1");
  // The prefix includes the network's name, so a video from another network fails here too.
  EXPECT_EQ(ok("ad screen").at(0).rfind(std::string("full-screen ") + GetParam().network, 0), 0u)
      << ok("ad screen").at(0);
  // Outlasts the 2 s video, so its closing callbacks have run before the payout is read.
  ok("wait 3");
  EXPECT_EQ(pref("REWARD_VALUE"), GetParam().paid);
  EXPECT_EQ(ok("ad screen").at(0), "none");
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, RewardedChain,
    ::testing::Values(RewardedStep{"primary", "complete", 1}, RewardedStep{"primary", "skip", 0},
                      RewardedStep{"second", "complete", 1},
                      // This network pays on its revenue event, which a skipped video sends too.
                      RewardedStep{"second", "skip", 1}, RewardedStep{"third", "complete", 1},
                      RewardedStep{"third", "skip", 0}, RewardedStep{"fourth", "complete", 1},
                      RewardedStep{"fourth", "skip", 0}, RewardedStep{"fourth", "fail", 0},
                      RewardedStep{"fifth", "complete", 1}, RewardedStep{"fifth", "skip", 0}));

TEST_F(Chains, WithoutInternetTheRewardedChainStopsAtTheThirdNetwork) {
  all_networks("fill=0 latency=0 duration=1");
  ok("ad third rewarded fill=1");
  ok("ad fourth rewarded fill=1");
  ok("wait 3");
  // Goes offline only after the wait, when the third and fourth networks have had time to load.
  // The zero shows below then come from the chain stopping, not from a lack of videos.
  ok("net offline");
  ok("call AIO_Ads_Manager.AIO_Show_RWD");
  ok("wait 3");
  EXPECT_EQ(stats(sim::Network::Third, sim::Format::Rewarded).shows, 0);
  EXPECT_EQ(stats(sim::Network::Fourth, sim::Format::Rewarded).shows, 0);
  EXPECT_EQ(pref("REWARD_VALUE"), 0);
}

}  // namespace
}  // namespace manja::ads::testing
