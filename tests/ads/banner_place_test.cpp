// A banner view holds its place on the screen from its load until it is hidden or gone,
// blank while it loads, as a real one does: the layout keeps room for a banner being replaced
// and gives it back when none is coming.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "ads/sim/sim_primary.h"

namespace manja::ads::sim {
namespace {

class BannerPlace : public ::testing::Test {
 protected:
  BannerPlace() {
    auto& s = core_.control().settings(Network::Primary, Format::Banner);
    s.latency = 1;
    s.scripted_latency = true;
  }
  void fill(double f) { core_.control().settings(Network::Primary, Format::Banner).fill = f; }
  std::shared_ptr<primary::BannerView> view() {
    return primary_.create_banner_view("unit", primary::AdSize::Banner,
                                       primary::AdPosition::Bottom);
  }
  SimCore::ViewState now() const { return core_.view_state(Network::Primary, Format::Banner); }
  static constexpr auto kNone = SimCore::ViewState::Gone, kLoading = SimCore::ViewState::Loading,
                        kShown = SimCore::ViewState::Shown;

  SimCore core_{1};
  SimPrimary primary_{core_};
};

TEST_F(BannerPlace, AReplacedBannerKeepsItsPlaceWhileTheNewOneLoads) {
  auto first = view();
  EXPECT_EQ(now(), kNone) << "a view not yet loading takes no room";
  first->load({});
  EXPECT_EQ(now(), kLoading);
  core_.advance(1.1);
  EXPECT_EQ(now(), kShown);
  // The game asks for a fresh banner: the old view goes, the new one starts loading at once.
  first->destroy();
  auto second = view();
  second->load({});
  EXPECT_EQ(now(), kLoading);
  core_.advance(1.1);
  EXPECT_EQ(now(), kShown);
  second->hide();
  EXPECT_EQ(now(), kNone);
  second->show();
  EXPECT_EQ(now(), kShown);
}

TEST_F(BannerPlace, ABannerThatCannotShowGivesItsPlaceBack) {
  auto banner = view();
  fill(0);
  banner->load({});
  EXPECT_EQ(now(), kLoading);
  core_.advance(1.1);
  EXPECT_EQ(now(), kNone) << "a load that failed still holds room";

  fill(1);
  banner->load({});
  banner->hide();
  EXPECT_EQ(now(), kNone) << "a hidden view that loads holds room";
  banner->show();
  EXPECT_EQ(now(), kLoading);
  banner->destroy();
  EXPECT_EQ(now(), kNone);
  core_.advance(1.1);
  EXPECT_EQ(now(), kNone) << "a destroyed view came back when its load ended";
}

}  // namespace
}  // namespace manja::ads::sim
