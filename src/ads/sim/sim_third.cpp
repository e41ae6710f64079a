/*
 * Plays the third ad network, which has no unit ids: one interstitial, one rewarded video and one
 * banner, each with its own flags. The rewarded video runs in a loop, reloading after it closes,
 * fails to play or finds no fill, while the interstitial and the banner load only when asked.
 * Interstitial results raise no event, so callers poll for readiness.
 */
#include "ads/sim/sim_third.h"

#include "ads/sim/fire.h"
#include "engine/log.h"

namespace manja::ads::sim {

using namespace third;

namespace {
constexpr double kRewardedRetrySeconds = 30;
constexpr int kNoFillCode = 509;
constexpr int kShowFailCode = 520;
constexpr int kBannerNoFillCode = 606;
}  // namespace

void SimThird::validate_integration() {
  engine::debug_log("ADS: third network integration: simulated SDK, no adapters missing");
}

void SimThird::init(const std::string&) {
  core_.post(0.5, [this] {
    // Tested when the post runs, so repeated init calls post again but only the first starts the
    // rewarded loop.
    if (initialized_) return;
    initialized_ = true;
    load_rewarded(0);
  });
}

void SimThird::load_rewarded(double delay) {
  if (rewarded_loading_ || rewarded_ready_) return;
  // Set before the delay, so it also covers the retry wait: a call made during those 30 seconds
  // starts nothing.
  rewarded_loading_ = true;
  core_.post(delay, [this] {
    auto& control = core_.control();
    ++control.stats(Network::Third, Format::Rewarded).loads;
    core_.post(control.draw_latency(Network::Third, Format::Rewarded), [this] {
      // Cleared first, or the retry below would return at once and the loop would stop.
      rewarded_loading_ = false;
      if (core_.online() && core_.control().draw_fill(Network::Third, Format::Rewarded)) {
        ++core_.control().stats(Network::Third, Format::Rewarded).fills;
        rewarded_ready_ = true;
      } else {
        load_rewarded(kRewardedRetrySeconds);
      }
    });
  });
}

void SimThird::load_interstitial() {
  if (interstitial_loading_ || interstitial_ready_) return;
  interstitial_loading_ = true;
  auto& control = core_.control();
  ++control.stats(Network::Third, Format::Interstitial).loads;
  core_.post(control.draw_latency(Network::Third, Format::Interstitial), [this] {
    interstitial_loading_ = false;
    if (core_.online() && core_.control().draw_fill(Network::Third, Format::Interstitial)) {
      ++core_.control().stats(Network::Third, Format::Interstitial).fills;
      interstitial_ready_ = true;
    }
  });
}

void SimThird::show_interstitial() {
  if (!interstitial_ready_) return;
  // Spent before the outcome and the screen are known; a failed show loses the ad without an
  // event, and the caller has to load another.
  interstitial_ready_ = false;
  auto& control = core_.control();
  Outcome outcome = control.draw_outcome(Network::Third, Format::Interstitial);
  if (outcome == Outcome::Fail) return;
  if (core_.take_screen(Network::Third, Format::Interstitial,
                        control.show_seconds(Network::Third, Format::Interstitial, outcome), {}))
    ++control.stats(Network::Third, Format::Interstitial).shows;
}

void SimThird::show_rewarded_video() {
  auto failed = [this](int code, std::string why) {
    core_.post(0, [this, code, why] { fire(on_rewarded_video_show_failed, Error{code, why}); });
  };
  if (!rewarded_ready_) return failed(kNoFillCode, "No ads to show");
  rewarded_ready_ = false;
  auto& control = core_.control();
  Outcome outcome = control.draw_outcome(Network::Third, Format::Rewarded);
  if (outcome == Outcome::Fail) {
    // rewarded_ready_ is already false here, which load_rewarded needs in order to start.
    load_rewarded(0);
    return failed(kShowFailCode, "Show failed: the video could not be played");
  }
  auto end = [this, outcome] {
    if (outcome == Outcome::Complete && !core_.closed_early()) {
      ++core_.control().stats(Network::Third, Format::Rewarded).completes;
      fire(on_rewarded_video_rewarded, Placement{"DefaultRewardedVideo", "Virtual Item", 1});
    }
    load_rewarded(0);
  };
  if (!core_.take_screen(Network::Third, Format::Rewarded,
                         control.show_seconds(Network::Third, Format::Rewarded, outcome), end)) {
    // The video was never played, so it stays available. Left false, with no load running, nothing
    // here would start the loop again.
    rewarded_ready_ = true;
    return failed(kShowFailCode, "Show failed: another ad is showing");
  }
  ++control.stats(Network::Third, Format::Rewarded).shows;
}

void SimThird::load_banner(BannerSize, BannerPosition) {
  auto& control = core_.control();
  ++control.stats(Network::Third, Format::Banner).loads;
  uint64_t cycle = ++banner_cycle_;
  banner_loading_ = true;
  place_banner();
  core_.post(control.draw_latency(Network::Third, Format::Banner), [this, cycle] {
    // Only the latest load may answer: after calls 1 and 2, answer 1 sees banner_cycle_ at 2 and
    // stops.
    if (cycle != banner_cycle_) return;
    banner_loading_ = false;
    // A failed reload clears the flag, so an earlier banner no longer counts as loaded.
    banner_loaded_ = core_.online() && core_.control().draw_fill(Network::Third, Format::Banner);
    place_banner();
    if (banner_loaded_)
      ++core_.control().stats(Network::Third, Format::Banner).fills;
    else
      fire(on_banner_load_failed, Error{kBannerNoFillCode, "No fill"});
  });
}

void SimThird::display_banner() {
  // Kept apart from the loading flags, so the banner may be asked for before it has loaded.
  banner_displayed_ = true;
  place_banner();
}

void SimThird::hide_banner() {
  banner_displayed_ = false;
  place_banner();
}

void SimThird::place_banner() {
  core_.set_view(Network::Third, Format::Banner,
                 SimCore::view_state(banner_displayed_, banner_loading_, banner_loaded_), "bottom");
}

}  // namespace manja::ads::sim
