// Many requests in a row: with no fill nothing is shown or paid; with the seeded default mix
// every payout comes from exactly one paying callback.
#include "ads_game.h"

namespace manja::ads::testing {
namespace {

using sim::Format;
using sim::Network;

class Storm : public AdsGame {};

TEST_F(Storm, AThousandRequestsAtFillZeroShowNothingAndPayNothing) {
  all_networks("fill=0 latency=0.5");
  ok("setpref M_LEVEL_NO int 5");
  ok("setpref REWARD_ADS_TYPE int 1");
  ok("wait 2");
  events();
  for (int i = 0; i < 1000; ++i) {
    ok("call AIO_Ads_Manager.AIO_Show_INS");
    ok("call AIO_Ads_Manager.AIO_Show_RWD");
    ok("frames 1");
    ASSERT_EQ(ok("ad screen").at(0), "none") << "request " << i;
  }
  ok("wait 5");
  EXPECT_EQ(pref("REWARD_VALUE"), 0);
  for (auto& e : events()) {
    EXPECT_EQ(e.find("INS_ADS_DONE"), std::string::npos);
    EXPECT_EQ(e.find("RWD_DONE"), std::string::npos);
  }
  for (Network n :
       {Network::Primary, Network::Second, Network::Third, Network::Fourth, Network::Fifth})
    for (Format f : {Format::Interstitial, Format::Rewarded}) EXPECT_EQ(stats(n, f).shows, 0);
}

TEST_F(Storm, WithTheDefaultMixPayoutsEqualPayingCallbacks) {
  ok("setpref M_LEVEL_NO int 5");
  ok("setpref REWARD_ADS_TYPE int 0");
  ok("wait 3");
  for (int i = 0; i < 150; ++i) {
    ok(i % 3 ? "call AIO_Ads_Manager.AIO_Show_RWD" : "call AIO_Ads_Manager.AIO_Show_INS");
    ok("wait 4");
    if (i % 7 == 0) sims().core().close_full_screen();  // the player closes it early
  }
  ok("wait 40");
  // The network that pays on its revenue event pays for every rewarded video it shows.
  int paying = stats(Network::Primary, Format::Rewarded).completes +
               stats(Network::Second, Format::Rewarded).shows +
               stats(Network::Third, Format::Rewarded).completes +
               stats(Network::Fourth, Format::Rewarded).completes +
               stats(Network::Fifth, Format::Rewarded).completes;
  EXPECT_GT(paying, 10);
  EXPECT_EQ(pref("REWARD_VALUE"), paying);
}

}  // namespace
}  // namespace manja::ads::testing
