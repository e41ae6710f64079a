/*
 * Plays the primary ad network on top of a shared simulation core, which draws latencies, fills
 * and outcomes, counts statistics and runs posted callbacks. A load posts its answer to the core,
 * and on a fill the caller receives a shared ad object to show. Full-screen ads take the screen
 * through the core until their end callback runs, while banners report their state to it and
 * reload themselves. Posted lambdas hold a shared pointer to their ad, so it stays alive while an
 * event is pending.
 */
#include "ads/sim/sim_primary.h"

#include "ads/sim/fire.h"

namespace manja::ads::sim {

using namespace primary;

namespace {

constexpr double kBannerRefreshSeconds = 60;
const AdValue kPaid{"USD", 1200};

// One full-screen ad of any primary format. Shown once; then it can no longer be shown.
template <class Base>
class SimFullScreen : public Base, public std::enable_shared_from_this<SimFullScreen<Base>> {
 public:
  SimFullScreen(SimCore& core, Format format) : core_(core), format_(format) {}
  bool can_show() const override { return !used_ && !destroyed_; }
  void destroy() override { destroyed_ = true; }

 protected:
  // shared_from_this needs an owner, so the ad must live in a shared_ptr, as load creates it.
  // Failures are posted rather than fired here, so the handler does not run inside the caller's
  // show.
  void present(std::function<void()> on_reward) {
    auto self = this->shared_from_this();
    auto fail = [this, self](std::string why) {
      core_.post(0, [self, why] { fire(self->events.on_failed_to_show, AdError{why}); });
    };
    if (destroyed_) return fail("The ad has been destroyed.");
    if (used_) return fail("The ad has already been shown.");
    // Marked before the outcome is drawn, so a failed presentation or a busy screen uses the ad up
    // too, and a second call gets the already-shown error.
    used_ = true;
    auto& control = core_.control();
    Outcome outcome = control.draw_outcome(Network::Primary, format_);
    if (outcome == Outcome::Fail) return fail("The ad could not be presented.");
    // The reward comes before on_closed, so a close handler can already tell whether it was
    // earned. Closing early cancels it even when Complete was drawn; completes is counted for ads
    // without a reward callback as well.
    auto end = [this, self, outcome, on_reward] {
      bool earned = outcome == Outcome::Complete && !core_.closed_early();
      if (earned) ++core_.control().stats(Network::Primary, format_).completes;
      if (earned && on_reward) on_reward();
      fire(self->events.on_closed);
    };
    if (!core_.take_screen(Network::Primary, format_,
                           control.show_seconds(Network::Primary, format_, outcome), end))
      return fail("Another ad is showing.");
    ++control.stats(Network::Primary, format_).shows;
    core_.post(0, [self] {
      fire(self->events.on_opened);
      fire(self->events.on_impression);
      fire(self->events.on_paid, kPaid);
    });
  }

 private:
  SimCore& core_;
  Format format_;
  bool used_ = false;
  bool destroyed_ = false;
};

class Interstitial final : public SimFullScreen<InterstitialAd> {
 public:
  using SimFullScreen::SimFullScreen;
  void show() override { present(nullptr); }
};

class AppOpen final : public SimFullScreen<AppOpenAd> {
 public:
  using SimFullScreen::SimFullScreen;
  void show() override { present(nullptr); }
};

class Rewarded final : public SimFullScreen<RewardedAd> {
 public:
  using SimFullScreen::SimFullScreen;
  void show(std::function<void()> on_reward) override { present(std::move(on_reward)); }
};

class Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
 public:
  explicit Banner(SimCore& core) : core_(core) {}
  void load(const AdRequest&) override {
    if (destroyed_) return;
    ++core_.control().stats(Network::Primary, Format::Banner).loads;
    auto self = shared_from_this();
    // Each load takes a new number, and an answer counts only while its number is the latest. Two
    // quick loads get 1 and 2; answer 1 then finds cycle_ at 2 and does nothing.
    uint64_t cycle = ++cycle_;
    loading_ = true;
    place();
    core_.post(core_.control().draw_latency(Network::Primary, Format::Banner),
               [self, cycle] { self->finish_load(cycle); });
  }
  void show() override {
    hidden_ = false;
    place();
  }
  void hide() override {
    hidden_ = true;
    place();
  }
  void destroy() override {
    if (destroyed_) return;
    destroyed_ = true;
    place();
  }

 private:
  void place() {
    core_.set_view(Network::Primary, Format::Banner,
                   SimCore::view_state(!hidden_ && !destroyed_, loading_, loaded_), "bottom");
  }
  void finish_load(uint64_t cycle) {
    if (destroyed_ || cycle != cycle_) return;
    loading_ = false;
    auto& control = core_.control();
    // A failed refresh leaves loaded_ as it was, so an ad from an earlier fill still counts as
    // loaded. This path posts no refresh.
    if (!core_.online() || !control.draw_fill(Network::Primary, Format::Banner)) {
      place();
      fire(events.on_load_failed, AdError{core_.online() ? "No fill." : "Network error."});
      return;
    }
    ++control.stats(Network::Primary, Format::Banner).fills;
    loaded_ = true;
    place();
    fire(events.on_loaded);
    fire(events.on_impression);
    fire(events.on_paid, kPaid);
    // The network refreshes a loaded banner by itself.
    auto self = shared_from_this();
    // After destroy the timer still fires, but load returns at its destroyed_ test, which ends the
    // chain and releases this reference to the banner.
    core_.post(kBannerRefreshSeconds, [self] { self->load({}); });
  }
  SimCore& core_;
  uint64_t cycle_ = 0;
  bool loading_ = false;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace

void SimPrimary::initialize(std::function<void()> done) {
  core_.post(0.1, [done] {
    if (done) done();
  });
}

std::shared_ptr<BannerView> SimPrimary::create_banner_view(const std::string&, AdSize, AdPosition) {
  return std::make_shared<Banner>(core_);
}

template <class Ad>
void SimPrimary::load(Format f, const AdRequest& request, LoadCallback<Ad> done) {
  last_request_ = request;
  auto& control = core_.control();
  ++control.stats(Network::Primary, f).loads;
  core_.post(control.draw_latency(Network::Primary, f), [this, f, done] {
    if (!done) return;
    // The network is tested when the answer is due, not when the ad was requested, so going
    // offline during the latency fails the load. Offline, no fill is drawn.
    if (!core_.online()) return done(nullptr, AdError{"Network error."});
    if (!core_.control().draw_fill(Network::Primary, f)) return done(nullptr, AdError{"No fill."});
    ++core_.control().stats(Network::Primary, f).fills;
    std::shared_ptr<Ad> ad;
    // Ad alone picks the class, while f selects the draws and statistics, so each caller must pass
    // a matching pair.
    if constexpr (std::is_same_v<Ad, InterstitialAd>)
      ad = std::make_shared<Interstitial>(core_, f);
    else if constexpr (std::is_same_v<Ad, RewardedAd>)
      ad = std::make_shared<Rewarded>(core_, f);
    else
      ad = std::make_shared<AppOpen>(core_, f);
    done(ad, std::nullopt);
  });
}

void SimPrimary::load_interstitial(const std::string&, const AdRequest& request,
                                   LoadCallback<InterstitialAd> done) {
  load(Format::Interstitial, request, std::move(done));
}
void SimPrimary::load_rewarded(const std::string&, const AdRequest& request,
                               LoadCallback<RewardedAd> done) {
  load(Format::Rewarded, request, std::move(done));
}
void SimPrimary::load_app_open(const std::string&, Orientation, const AdRequest& request,
                               LoadCallback<AppOpenAd> done) {
  load(Format::AppOpen, request, std::move(done));
}

}  // namespace manja::ads::sim
