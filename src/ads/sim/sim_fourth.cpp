/*
 * Simulates a network that hands out a separate object for each ad, with callbacks stored as
 * functions on the object. The shared base does loading, disposal and delivery, and the three
 * classes add their own way to show. An object goes from load to show to dispose; the full-screen
 * kinds allow one show attempt, so another ad needs another object. Delayed work holds a shared
 * pointer to its object and checks before calling that the game can still be reached.
 */
#include "ads/sim/sim_fourth.h"

#include "ads/sim/fire.h"

namespace manja::ads::sim {

using namespace fourth;

namespace {

// What every object of this network shares: its registration, load state and disposal.
template <class Base>
class SimObject : public Base, public std::enable_shared_from_this<SimObject<Base>> {
 public:
  SimObject(SimCore& core, SimFourth& sdk, Format format)
      : core_(core), sdk_(sdk), format_(format) {}
  void register_for_callbacks(engine::Handle scene_object) override {
    owner_ = scene_object;
    registered_ = true;
  }
  void dispose() override {
    // Counted before the early return, so that a repeated dispose is recorded as one.
    sdk_.count_dispose(disposed_);
    if (disposed_) return;
    disposed_ = true;
    if (format_ == Format::Banner)
      core_.set_view(Network::Fourth, Format::Banner, SimCore::ViewState::Gone);
  }
  void load() override {
    // A second request during a load is ignored and not counted.
    if (disposed_ || loading_) return;
    loading_ = true;
    auto& control = core_.control();
    ++control.stats(Network::Fourth, format_).loads;
    deliver(control.draw_latency(Network::Fourth, format_), [this] {
      loading_ = false;
      if (core_.online() && core_.control().draw_fill(Network::Fourth, format_)) {
        ++core_.control().stats(Network::Fourth, format_).fills;
        loaded_ = true;
        fire(this->did_load);
      } else {
        fire(this->did_fail_with_error, std::string(core_.online() ? "No fill" : "Network Error"));
      }
    });
  }

 protected:
  // Callbacks reach the game only while this object is undisposed and its scene object
  // lives.
  bool reachable() const {
    // An object that was never registered is reachable until disposed; a registered one also falls
    // silent when its scene object is gone.
    return !disposed_ && (!registered_ || engine::handles::resolve(owner_));
  }
  // Posts `fn` for a callback.
  void deliver(double delay, std::function<void()> fn) {
    // Keeps the object alive until delivery, which is why callers may capture a plain `this`. It
    // needs an object owned by a shared_ptr, as the create methods provide. If the object is
    // unreachable by then, all of `fn` is skipped, including its changes of state and counts.
    auto self = this->shared_from_this();
    core_.post(delay, [self, fn] {
      if (self->reachable()) fn();
    });
  }
  // shown_ is not reset by a later load, so a full-screen object stays unusable after its first
  // attempt.
  bool usable() const { return loaded_ && !disposed_ && !shown_; }

  SimCore& core_;
  SimFourth& sdk_;
  Format format_;
  engine::Handle owner_;
  bool registered_ = false, disposed_ = false, loading_ = false, loaded_ = false;
  bool shown_ = false;
};

class Interstitial final : public SimObject<fourth::Interstitial> {
 public:
  using SimObject::SimObject;
  bool show() override {
    if (!usable()) return false;
    // Set before the outcome is known: an attempt that fails or finds the screen taken uses up the
    // object too.
    shown_ = true;
    auto& control = core_.control();
    Outcome outcome = control.draw_outcome(Network::Fourth, format_);
    if (outcome == Outcome::Fail) return false;
    auto self = shared_from_this();
    auto end = [this, self] {
      // take_screen() runs this directly, without the check in deliver(), so it is made here. The
      // captured `self` keeps the object alive through the show.
      if (reachable()) fire(did_close);
    };
    if (!core_.take_screen(Network::Fourth, format_,
                           control.show_seconds(Network::Fourth, format_, outcome), end))
      return false;
    ++control.stats(Network::Fourth, format_).shows;
    deliver(0, [this] { fire(will_log_impression); });
    return true;
  }
};

class Rewarded final : public SimObject<fourth::RewardedVideo> {
 public:
  using SimObject::SimObject;
  // Unlike the interstitial, a drawn failure still returns true and holds the screen for one
  // second; it then ends with activity_destroyed alone. A full view fires complete, did_succeed,
  // did_close and activity_destroyed in that order, and a skip only the last two.
  bool show() override {
    if (!usable()) return false;
    shown_ = true;
    auto& control = core_.control();
    Outcome outcome = control.draw_outcome(Network::Fourth, format_);
    auto self = shared_from_this();
    // A failed video's screen is torn down without a close.
    double seconds =
        outcome == Outcome::Fail ? 1.0 : control.show_seconds(Network::Fourth, format_, outcome);
    auto end = [this, self, outcome] {
      bool watched = outcome == Outcome::Complete && !core_.closed_early();
      if (!reachable()) return;
      if (watched) {
        ++core_.control().stats(Network::Fourth, format_).completes;
        fire(complete);
        fire(did_succeed);
      }
      if (outcome != Outcome::Fail) fire(did_close);
      fire(activity_destroyed);
    };
    if (!core_.take_screen(Network::Fourth, format_, seconds, end)) return false;
    ++control.stats(Network::Fourth, format_).shows;
    if (outcome != Outcome::Fail) deliver(0, [this] { fire(will_log_impression); });
    return true;
  }
};

class View final : public SimObject<fourth::AdView> {
 public:
  using SimObject::SimObject;
  bool show(AdPosition) override {
    // Does not use shown_, so a loaded view can be shown repeatedly.
    if (!loaded_ || disposed_) return false;
    core_.set_view(Network::Fourth, Format::Banner, SimCore::ViewState::Shown, "bottom");
    deliver(0, [this] { fire(will_log_impression); });
    return true;
  }
};

}  // namespace

std::shared_ptr<fourth::Interstitial> SimFourth::create_interstitial(const std::string&) {
  ++created_;
  return std::make_shared<Interstitial>(core_, *this, Format::Interstitial);
}

std::shared_ptr<RewardedVideo> SimFourth::create_rewarded_video(const std::string&,
                                                                const RewardData& reward) {
  ++created_;
  // Only recorded for inspection; the new object does not receive it.
  last_reward_ = reward;
  return std::make_shared<Rewarded>(core_, *this, Format::Rewarded);
}

std::shared_ptr<AdView> SimFourth::create_ad_view(const std::string&, int) {
  ++created_;
  return std::make_shared<View>(core_, *this, Format::Banner);
}

}  // namespace manja::ads::sim
