/*
 * Plays the second ad network, where ads are addressed by unit id and answers arrive through
 * callback sets on the SDK object. Nothing loads until initialize_sdk has finished, so loads and
 * view creation must wait for on_sdk_initialized. Full-screen formats share one path from load
 * through ready to show, and each filled load serves one show. Banner and MRec have a single view
 * each, which goes on reloading itself once created. Delays, draws and the screen come from the
 * core.
 */
#include "ads/sim/sim_second.h"

#include "ads/sim/fire.h"

namespace manja::ads::sim {

using namespace second;

namespace {
constexpr double kViewRefreshSeconds = 30;
}

void SimSecond::initialize_sdk(const std::vector<std::string>&) {
  // initializing_ is never cleared, so a second call, during the half second or later, posts no
  // second event.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  core_.post(0.5, [this] {
    // Set before the event, so that a handler can load ads at once.
    initialized_ = true;
    fire(on_sdk_initialized, SdkConfiguration{});
  });
}

InterstitialCallbacks& SimSecond::callbacks(Format f) {
  // The two rewarded sets come back as their base type, and show casts them down again. Other
  // formats get the interstitial set.
  if (f == Format::Rewarded) return rewarded;
  if (f == Format::RewardedInterstitial) return rewarded_interstitial;
  return interstitial;
}

void SimSecond::load(Format f, const std::string& unit) {
  if (!initialized_) return;  // the SDK answers nothing before it is up
  Unit& asked = units_[{f, unit}];
  // One request per format and unit: a call while one is pending or an ad is waiting does nothing
  // and is not counted.
  if (asked.loading || asked.ready) return;
  asked.loading = true;
  auto& control = core_.control();
  ++control.stats(Network::Second, f).loads;
  core_.post(control.draw_latency(Network::Second, f), [this, f, unit] {
    Unit& u = units_[{f, unit}];
    // Cleared before any callback, so an on_load_failed handler may call load for the same unit
    // straight away.
    u.loading = false;
    AdInfo info{unit, 0.01};
    if (!core_.online())
      return fire(callbacks(f).on_load_failed, unit, ErrorInfo{ErrorCode::NoNetwork, "offline"});
    if (!core_.control().draw_fill(Network::Second, f))
      return fire(callbacks(f).on_load_failed, unit, ErrorInfo{ErrorCode::NoFill, "no fill"});
    ++core_.control().stats(Network::Second, f).fills;
    u.ready = true;
    fire(callbacks(f).on_loaded, unit, info);
  });
}

bool SimSecond::ready(Format f, const std::string& unit) {
  if (!initialized_) return false;
  // find keeps a mere query from adding an entry, as operator[] would.
  auto it = units_.find({f, unit});
  return it != units_.end() && it->second.ready;
}

void SimSecond::show(Format f, const std::string& unit) {
  AdInfo info{unit, 0.01};
  auto fail = [this, f, unit, info](ErrorCode code) {
    core_.post(0, [this, f, unit, info, code] {
      fire(callbacks(f).on_display_failed, unit, ErrorInfo{code, "display failed"}, info);
    });
  };
  if (!ready(f, unit)) return fail(ErrorCode::FullscreenAdNotReady);
  // The ad is spent before the outcome is known, so a failed display or a busy screen also needs a
  // new load.
  units_[{f, unit}].ready = false;
  auto& control = core_.control();
  Outcome outcome = control.draw_outcome(Network::Second, f);
  if (outcome == Outcome::Fail) return fail(ErrorCode::InternalError);
  auto end = [this, f, unit, info, outcome] {
    // The interstitial test also guards the cast below, which is valid only for the rewarded sets.
    // The reward precedes on_hidden.
    if (f != Format::Interstitial && outcome == Outcome::Complete && !core_.closed_early()) {
      ++core_.control().stats(Network::Second, f).completes;
      fire(static_cast<RewardedCallbacks&>(callbacks(f)).on_reward_received, unit,
           Reward{"coins", 1}, info);
    }
    fire(callbacks(f).on_hidden, unit, info);
  };
  if (!core_.take_screen(Network::Second, f, control.show_seconds(Network::Second, f, outcome),
                         end))
    return fail(ErrorCode::FullscreenAdAlreadyShowing);
  ++control.stats(Network::Second, f).shows;
  // The network reports revenue as the ad is displayed, well before it is hidden.
  core_.post(0, [this, f, unit, info] {
    fire(callbacks(f).on_displayed, unit, info);
    fire(callbacks(f).on_revenue_paid, unit, info);
  });
}

void SimSecond::load_interstitial(const std::string& unit) {
  load(Format::Interstitial, unit);
}
void SimSecond::load_rewarded_ad(const std::string& unit) {
  load(Format::Rewarded, unit);
}
void SimSecond::load_rewarded_interstitial_ad(const std::string& unit) {
  load(Format::RewardedInterstitial, unit);
}
bool SimSecond::is_interstitial_ready(const std::string& unit) {
  return ready(Format::Interstitial, unit);
}
bool SimSecond::is_rewarded_ad_ready(const std::string& unit) {
  return ready(Format::Rewarded, unit);
}
bool SimSecond::is_rewarded_interstitial_ad_ready(const std::string& unit) {
  return ready(Format::RewardedInterstitial, unit);
}
void SimSecond::show_interstitial(const std::string& unit) {
  show(Format::Interstitial, unit);
}
void SimSecond::show_rewarded_ad(const std::string& unit) {
  show(Format::Rewarded, unit);
}
void SimSecond::show_rewarded_interstitial_ad(const std::string& unit) {
  show(Format::RewardedInterstitial, unit);
}

void SimSecond::create_view(Format f, const std::string& unit, const char* where) {
  if (!initialized_) return;
  View& v = view(f);
  // One view per format: a later create is ignored even for another unit, so load_view's endless
  // chain starts only once.
  if (v.created) return;
  v.created = true;
  v.where = where;
  (f == Format::Banner ? banner_unit_ : mrec_unit_) = unit;
  load_view(f);
}

// Each answer posts the next request: with a drawn latency of 2 seconds every time, requests go
// out at 0, 32 and 64 seconds.
void SimSecond::load_view(Format f) {
  auto& control = core_.control();
  ++control.stats(Network::Second, f).loads;
  core_.post(control.draw_latency(Network::Second, f), [this, f] {
    View& v = view(f);
    AdViewCallbacks& cb = f == Format::Banner ? banner : mrec;
    const std::string& unit = f == Format::Banner ? banner_unit_ : mrec_unit_;
    if (core_.online() && core_.control().draw_fill(Network::Second, f)) {
      ++core_.control().stats(Network::Second, f).fills;
      // Never cleared, so after a failed refresh the view keeps the ad it had.
      v.loaded = true;
      set_view_shown(f, v.shown);
      fire(cb.on_loaded, unit, AdInfo{unit, 0.001});
      // Revenue counts only for a view that is shown when its ad loads; revealing it later fires
      // nothing.
      if (v.shown) fire(cb.on_revenue_paid, unit, AdInfo{unit, 0.001});
    } else {
      fire(cb.on_load_failed, unit,
           ErrorInfo{core_.online() ? ErrorCode::NoFill : ErrorCode::NoNetwork, "no fill"});
    }
    // Banners and MRecs refresh by themselves, after a failure too.
    core_.post(kViewRefreshSeconds, [this, f] { load_view(f); });
  });
}

void SimSecond::set_view_shown(Format f, bool shown) {
  View& v = view(f);
  // A show before create is lost; after create, the wish is kept until an ad loads.
  if (!v.created) return;
  v.shown = shown;
  // These views load at start-up and refresh by themselves, and a show only reveals one: until
  // its first ad it takes no room.
  core_.set_view(Network::Second, f,
                 shown && v.loaded ? SimCore::ViewState::Shown : SimCore::ViewState::Gone, v.where);
}

void SimSecond::create_banner(const std::string& unit, AdViewPosition) {
  create_view(Format::Banner, unit, "top-left");
}
void SimSecond::set_banner_background_color(const std::string&, Color) {}
void SimSecond::show_banner(const std::string&) {
  set_view_shown(Format::Banner, true);
}
void SimSecond::hide_banner(const std::string&) {
  set_view_shown(Format::Banner, false);
}
void SimSecond::create_mrec(const std::string& unit, AdViewPosition) {
  create_view(Format::MRec, unit, "top-right");
}
void SimSecond::show_mrec(const std::string&) {
  set_view_shown(Format::MRec, true);
}
void SimSecond::hide_mrec(const std::string&) {
  set_view_shown(Format::MRec, false);
}

}  // namespace manja::ads::sim
