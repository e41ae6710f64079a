/*
 * Runs the simulated clock, a queue of timed callbacks and the record of what occupies the screen.
 * Time moves only in advance(), which then delivers what is due. A full-screen ad uses the same
 * queue: take_screen() posts the loss of focus and the end of the show, and end_show() frees the
 * screen, runs the closing callback and returns the focus. Views sit in a map of their own and
 * take no part in the timing.
 */
#include "ads/sim/sim_core.h"

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"

namespace manja::ads::sim {

namespace {

void set_game_focus(bool focused) {
  if (auto* e = engine::current_engine()) e->set_focus(focused);
}

}  // namespace

void SimCore::post(double delay, std::function<void()> fn, const void* owner) {
  queue_.push_back({now_ + std::max(0.0, delay), seq_++, std::move(fn), owner});
}

void SimCore::drop_pending(const void* owner) {
  std::erase_if(queue_, [owner](const Entry& e) { return e.owner == owner; });
  // The end of the show was posted without an owner, so the screen is still freed and the focus
  // returned; only the closing callback is lost.
  if (owner && on_end_owner_ == owner) on_end_ = nullptr;
}

void SimCore::advance(double dt) {
  if (dt > 0) now_ += dt;
  // What is posted while this runs waits for the next frame, so a callback that asks again
  // at once cannot hold the frame.
  const uint64_t horizon = seq_;
  // Each pass searches afresh, and the entry leaves the queue before its callback runs, because a
  // callback may post or drop entries and so invalidate iterators.
  for (;;) {
    auto due = queue_.end();
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
      if (it->due <= now_ && it->seq < horizon &&
          (due == queue_.end() || it->due < due->due ||
           (it->due == due->due && it->seq < due->seq)))
        due = it;
    if (due == queue_.end()) return;
    auto fn = std::move(due->fn);
    queue_.erase(due);
    if (fn) fn();
  }
}

bool SimCore::online() const {
  auto* e = engine::current_engine();
  // Without an engine the device counts as online.
  return !e || e->platform().network().reachability() != platform::Reachability::NotReachable;
}

bool SimCore::take_screen(Network n, Format f, double seconds, std::function<void()> on_end,
                          const void* owner) {
  if (full_screen_) return false;
  full_screen_ = FullScreen{n, f, now_ + seconds};
  on_end_ = std::move(on_end);
  on_end_owner_ = owner;
  closed_early_ = false;
  uint64_t show = ++show_id_;
  post(0, [] { set_game_focus(false); });
  post(seconds, [this, show] { end_show(show); });
  return true;
}

bool SimCore::close_full_screen() {
  if (!full_screen_) return false;
  closed_early_ = true;
  full_screen_->ends_at = now_;
  uint64_t show = show_id_;
  post(0, [this, show] { end_show(show); });
  return true;
}

void SimCore::end_show(uint64_t show) {
  // After an early close the regular end is still queued; its number no longer matches, so it
  // cannot end a later show.
  if (show != show_id_ || !full_screen_) return;
  ++show_id_;  // a second scheduled end of this show does nothing
  auto on_end = std::move(on_end_);
  on_end_ = nullptr;
  on_end_owner_ = nullptr;
  // Freed before on_end runs, so on_end may take the screen again. The new ad's loss of focus is
  // posted, so it follows the return of focus below.
  full_screen_.reset();
  if (on_end) on_end();
  // Cleared only now because on_end reads it to tell a skip from a full view.
  closed_early_ = false;
  set_game_focus(true);
}

void SimCore::set_view(Network n, Format f, ViewState state, std::string where) {
  auto key = std::make_pair(static_cast<int>(n), static_cast<int>(f));
  if (state == ViewState::Gone)
    views_.erase(key);
  else
    views_[key] = {where.empty() ? "bottom" : std::move(where), state};
}

SimCore::ViewState SimCore::view_state(Network n, Format f) const {
  auto it = views_.find({static_cast<int>(n), static_cast<int>(f)});
  return it == views_.end() ? ViewState::Gone : it->second.second;
}

std::vector<SimCore::View> SimCore::views() const {
  std::vector<View> out;
  for (auto& [key, place] : views_)
    out.push_back({static_cast<Network>(key.first), static_cast<Format>(key.second), place.first,
                   place.second});
  return out;
}

std::vector<std::string> SimCore::screen_lines() const {
  std::vector<std::string> out;
  if (full_screen_) {
    char left[32];
    std::snprintf(left, sizeof left, "%.1f", std::max(0.0, full_screen_->ends_at - now_));
    out.push_back(std::string("full-screen ") + network_name(full_screen_->network) + " " +
                  format_name(full_screen_->format) + " " + left);
  }
  // Views still loading are left out, so a screen with only those gives "none".
  for (const View& v : views())
    if (v.state == ViewState::Shown)
      out.push_back(std::string("view ") + network_name(v.network) + " " + format_name(v.format) +
                    " " + v.where);
  if (out.empty()) out.push_back("none");
  return out;
}

}  // namespace manja::ads::sim
