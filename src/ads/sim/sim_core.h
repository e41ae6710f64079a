#pragma once
// The shared ground of the simulated networks: their control, a queue of callbacks that are
// delivered on the main thread once a frame (advance), what is on the screen, and the
// device's side of a full-screen ad: the game loses the focus while one shows and gets it
// back after the ad's closing callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/sim/sim_control.h"

namespace manja::ads::sim {

class SimCore {
 public:
  explicit SimCore(uint64_t seed) : control_(seed) {}
  SimCore(const SimCore&) = delete;

  SimControl& control() { return control_; }
  double now() const { return now_; }

  // Runs `fn` on the main thread `delay` seconds of device time from now, never inside the
  // call that posts it. `owner` lets a listener drop what is still pending for it.
  void post(double delay, std::function<void()> fn, const void* owner = nullptr);
  void drop_pending(const void* owner);
  // Delivers what is due, in order; called once a frame with the real frame time.
  void advance(double dt);
  size_t pending() const { return queue_.size(); }

  bool online() const;

  struct FullScreen {
    Network network;
    Format format;
    double ends_at = 0;
  };
  const std::optional<FullScreen>& full_screen() const { return full_screen_; }
  // Takes the screen for `seconds`; then `on_end` runs and the game gets the focus back.
  // `on_end` makes the ad's closing callbacks itself rather than posting them, so they
  // reach the game before its focus does. drop_pending(owner) also drops `on_end`.
  // False when another ad holds the screen.
  bool take_screen(Network n, Format f, double seconds, std::function<void()> on_end,
                   const void* owner = nullptr);
  // The close control: ends the ad on screen now, as a skip.
  bool close_full_screen();
  // Whether the ad on screen is being closed before its end.
  bool closed_early() const { return closed_early_; }

  // Banners and MRecs: what each network has on the screen, and where. One view per network
  // and format. A view the game wants on screen shows once loaded; while it loads it already
  // takes its place, blank, as a real one does (so one being replaced leaves room for the next).
  enum class ViewState { Gone, Loading, Shown };
  static ViewState view_state(bool wanted, bool loading, bool loaded) {
    if (!wanted) return ViewState::Gone;
    if (loaded) return ViewState::Shown;
    return loading ? ViewState::Loading : ViewState::Gone;
  }
  void set_view(Network n, Format f, ViewState state, std::string where = {});
  ViewState view_state(Network n, Format f) const;
  struct View {
    Network network;
    Format format;
    std::string where;
    ViewState state;
  };
  // Every view on the screen, loading or shown.
  std::vector<View> views() const;
  // "full-screen NETWORK FORMAT SECONDS_LEFT" and "view NETWORK FORMAT WHERE" lines, or
  // "none".
  std::vector<std::string> screen_lines() const;

 private:
  struct Entry {
    double due;
    uint64_t seq;
    std::function<void()> fn;
    const void* owner;
  };
  void end_show(uint64_t show);
  SimControl control_;
  double now_ = 0;
  uint64_t seq_ = 0;
  std::vector<Entry> queue_;
  std::optional<FullScreen> full_screen_;
  std::function<void()> on_end_;
  const void* on_end_owner_ = nullptr;
  uint64_t show_id_ = 0;
  bool closed_early_ = false;
  std::map<std::pair<int, int>, std::pair<std::string, ViewState>> views_;
};

}  // namespace manja::ads::sim
