/*
 * Simulates a network whose placements are loaded and shown by id, with results reported to
 * listeners through the SimCore queue. load() marks a placement ready once it fills, and show()
 * uses that mark up. The closing callback is handed to take_screen() and runs when the show ends.
 * Callbacks carry their listener as owner, so removing a listener cancels what is pending for it.
 * The banner has no listener and relies on a cycle number to discard outdated loads.
 */
#include "ads/sim/sim_fifth.h"

#include <array>

#include "ads/ad_settings.h"

namespace manja::ads::sim {

using namespace fifth;

namespace {

// The names have to follow the order of the enum, whose value is the index.
const char* position_name(BannerPosition p) {
  static constexpr std::array<const char*, 7> kNames = {
      "top-left",      "top-center",   "top-right", "bottom-left",
      "bottom-center", "bottom-right", "center"};
  return kNames[static_cast<size_t>(p)];
}

}  // namespace

SimFifth::SimFifth(SimCore& core) : core_(core) {
  formats_[std::string(settings::kFifthInterstitialPlacement)] = Format::Interstitial;
  formats_[std::string(settings::kFifthRewardedPlacement)] = Format::Rewarded;
  formats_[std::string(settings::kFifthBannerPlacement)] = Format::Banner;
}

// An id that was not registered counts as an interstitial.
Format SimFifth::format_of(const std::string& placement) const {
  auto it = formats_.find(placement);
  return it == formats_.end() ? Format::Interstitial : it->second;
}

void SimFifth::initialize(const std::string&, bool test_mode, InitializationListener* listener) {
  test_mode_ = test_mode;
  core_.post(
      0.5,
      [this, listener] {
        if (!listener) return;
        // Connectivity is read at delivery, half a second after the call, not when initialize() is
        // called.
        if (core_.online())
          listener->OnInitializationComplete();
        else
          listener->OnInitializationFailed(InitializationError::InternalError,
                                           "no connection to the ad service");
      },
      listener);
}

// The request is counted at once, but connection and fill are decided when the latency has passed.
// Removing the listener before then cancels the whole result, so the placement does not become
// ready and no fill is counted.
void SimFifth::load(const std::string& placement, LoadListener* listener) {
  Format f = format_of(placement);
  auto& control = core_.control();
  ++control.stats(Network::Fifth, f).loads;
  core_.post(
      control.draw_latency(Network::Fifth, f),
      [this, placement, listener, f] {
        if (!core_.online()) {
          if (listener)
            listener->OnAdFailedToLoad(placement, LoadError::InitializeFailed, "no connection");
          return;
        }
        if (!core_.control().draw_fill(Network::Fifth, f)) {
          if (listener) listener->OnAdFailedToLoad(placement, LoadError::NoFill, "no fill");
          return;
        }
        ++core_.control().stats(Network::Fifth, f).fills;
        ready_[placement] = true;
        if (listener) listener->OnAdLoaded(placement);
      },
      listener);
}

void SimFifth::show(const std::string& placement, ShowListener* listener) {
  auto failed = [this, placement, listener](ShowError e, std::string why) {
    core_.post(
        0,
        [placement, listener, e, why] {
          if (listener) listener->OnShowFailure(placement, e, why);
        },
        listener);
  };
  if (!ready_[placement]) return failed(ShowError::NotReady, "placement is not ready");
  // Used up before the outcome is drawn, so a show that fails in the player needs a new load.
  ready_[placement] = false;
  Format f = format_of(placement);
  auto& control = core_.control();
  Outcome outcome = control.draw_outcome(Network::Fifth, f);
  if (outcome == Outcome::Fail) return failed(ShowError::VideoPlayerError, "video player error");
  auto end = [this, placement, listener, outcome, f] {
    // An ad drawn as complete still counts as skipped if the close control ended it.
    bool watched = outcome == Outcome::Complete && !core_.closed_early();
    if (watched) ++core_.control().stats(Network::Fifth, f).completes;
    CompletionState state = watched ? CompletionState::Completed : CompletionState::Skipped;
    if (listener) listener->OnShowComplete(placement, state);
  };
  if (!core_.take_screen(Network::Fifth, f, control.show_seconds(Network::Fifth, f, outcome), end,
                         listener)) {
    // The ad was not used, so the placement stays ready for another try without a load.
    ready_[placement] = true;
    return failed(ShowError::AlreadyShowing, "another ad is showing");
  }
  ++control.stats(Network::Fifth, f).shows;
  // Posted after take_screen() has queued the loss of focus, so the game loses its focus before it
  // hears of the start.
  core_.post(
      0,
      [placement, listener] {
        if (listener) listener->OnShowStart(placement);
      },
      listener);
}

void SimFifth::show_banner(const std::string&) {
  auto& control = core_.control();
  ++control.stats(Network::Fifth, Format::Banner).loads;
  // Makes the result of an earlier request stale, so only the latest one can change the banner.
  uint64_t cycle = ++banner_cycle_;
  banner_wanted_ = banner_loading_ = true;
  // Reserves the place while loading. A banner that is already loaded stays shown during the new
  // request, and also if that request fails.
  place_banner();
  core_.post(control.draw_latency(Network::Fifth, Format::Banner), [this, cycle] {
    if (cycle != banner_cycle_) return;
    banner_loading_ = false;
    if (core_.online() && core_.control().draw_fill(Network::Fifth, Format::Banner)) {
      ++core_.control().stats(Network::Fifth, Format::Banner).fills;
      banner_loaded_ = true;
    }
    place_banner();
  });
}

void SimFifth::hide_banner(bool) {
  // A load still under way must not bring the banner back after it was hidden.
  ++banner_cycle_;
  banner_wanted_ = banner_loading_ = banner_loaded_ = false;
  place_banner();
}

void SimFifth::place_banner() {
  // The position is read here, so a new one takes effect at the next show, hide or load result.
  core_.set_view(Network::Fifth, Format::Banner,
                 SimCore::view_state(banner_wanted_, banner_loading_, banner_loaded_),
                 position_name(position_));
}

}  // namespace manja::ads::sim
