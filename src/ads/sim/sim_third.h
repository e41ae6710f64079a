/*
 * Declares the simulated third SDK, whose flags track each ad's loading and readiness; the two
 * query methods simply return them.
 */
#pragma once
// The third network, simulated: one interstitial, one rewarded video that the SDK keeps
// loaded by itself once initialised, one banner.
#include "ads/sim/sim_core.h"
#include "ads/third_sdk.h"

namespace manja::ads::sim {

class SimThird final : public third::Sdk {
 public:
  explicit SimThird(SimCore& core) : core_(core) {}
  void validate_integration() override;
  void init(const std::string& app_key) override;
  void load_interstitial() override;
  bool is_interstitial_ready() override { return interstitial_ready_; }
  void show_interstitial() override;
  bool is_rewarded_video_available() override { return rewarded_ready_; }
  void show_rewarded_video() override;
  void load_banner(third::BannerSize size, third::BannerPosition position) override;
  void display_banner() override;
  void hide_banner() override;
  // The state is only recorded; this class's loads and timers do not look at it.
  void on_application_pause(bool paused) override { paused_ = paused; }

  bool paused() const { return paused_; }

 private:
  // Waits delay seconds before asking: 0 for an immediate load, the retry interval after a miss.
  void load_rewarded(double delay);
  SimCore& core_;
  bool initialized_ = false;
  bool interstitial_loading_ = false, interstitial_ready_ = false;
  bool rewarded_loading_ = false, rewarded_ready_ = false;
  bool banner_loading_ = false, banner_loaded_ = false, banner_displayed_ = false;
  void place_banner();
  // Goes up with each load_banner, so that late answers to earlier calls can be told apart.
  uint64_t banner_cycle_ = 0;
  bool paused_ = false;
};

}  // namespace manja::ads::sim
