/*
 * Declares the simulated SDK that the game uses through primary::Sdk, and keeps what the game
 * passed in so it can be read back. Full-screen loads go through one private template; the
 * configuration and the pause setting are only stored and change nothing in the simulation.
 */
#pragma once
// The primary network, simulated: banner views, interstitials, rewarded ads and app-open ads.
#include "ads/primary_sdk.h"
#include "ads/sim/sim_core.h"

namespace manja::ads::sim {

class SimPrimary final : public primary::Sdk {
 public:
  explicit SimPrimary(SimCore& core) : core_(core) {}
  void set_ios_pause_on_full_screen(bool on) override { pause_on_full_screen_ = on; }
  void set_request_configuration(const primary::RequestConfiguration& config) override {
    config_ = config;
  }
  void initialize(std::function<void()> done) override;
  std::shared_ptr<primary::BannerView> create_banner_view(const std::string& unit,
                                                          primary::AdSize size,
                                                          primary::AdPosition position) override;
  void load_interstitial(const std::string& unit, const primary::AdRequest& request,
                         primary::LoadCallback<primary::InterstitialAd> done) override;
  void load_rewarded(const std::string& unit, const primary::AdRequest& request,
                     primary::LoadCallback<primary::RewardedAd> done) override;
  void load_app_open(const std::string& unit, primary::Orientation orientation,
                     const primary::AdRequest& request,
                     primary::LoadCallback<primary::AppOpenAd> done) override;

  const primary::RequestConfiguration& request_configuration() const { return config_; }
  // Holds the request of the latest full-screen load of any format; banner requests are not
  // recorded here.
  const primary::AdRequest& last_request() const { return last_request_; }
  bool pause_on_full_screen() const { return pause_on_full_screen_; }

 private:
  // Defined in the source file, so it can be instantiated only there, where the three public loads
  // call it.
  template <class Ad>
  void load(Format f, const primary::AdRequest& request, primary::LoadCallback<Ad> done);
  // Borrowed, not owned: posted answers reach the core through this object, so both must outlive
  // them.
  SimCore& core_;
  primary::RequestConfiguration config_;
  primary::AdRequest last_request_;
  bool pause_on_full_screen_ = false;
};

}  // namespace manja::ads::sim
