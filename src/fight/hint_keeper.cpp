/*
 * Steps a small state machine for each hint and turns its state into what is drawn. Update goes
 * over the hints twice: the first pass moves the states on and learns whether a tap hint is up,
 * the second sets visibility and opacity, so the order of Hints does not matter. progress_ matches
 * Hints by index.
 */
#include "fight/hint_keeper.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/look.h"

namespace manja::fight {

void HintKeeper::Start() {
  progress_.assign(Hints.size(), {});
  for (auto& h : Hints) engine::set_shown(h.shown, false);
}

bool HintKeeper::done(const Hint& hint) const {
  switch (hint.until) {
    case Until::Steered: {
      auto* p = Player.get();
      auto& input = engine::input();
      return p && (input.get_axis(p->moveHorzAxis) != 0 || input.get_axis(p->moveVertAxis) != 0);
    }
    case Until::Held:
      return std::any_of(Hold_Buttons.begin(), Hold_Buttons.end(),
                         [](const auto& b) { return b && b->pressed(); });
    case Until::Tapped: {
      auto* patch = Patch.get();
      return Kite_Fly::Kite_Patch != 1 || (patch && patch->Patch_Tap_Val > 0);
    }
  }
  return false;
}

void HintKeeper::Update() {
  progress_.resize(Hints.size());
  const float dt = engine::time().delta_time;
  bool tap_showing = false;
  for (size_t i = 0; i < Hints.size(); ++i) {
    const Hint& h = Hints[i];
    Progress& p = progress_[i];
    const bool raised = h.trigger && h.trigger->active_self();
    // Only the rise of the trigger starts a hint: one already done stays hidden while its trigger
    // stays up.
    if (raised && !p.raised) p.state = State::Showing, p.left = kFadeSeconds;
    p.raised = raised;
    if (p.state == State::Showing && done(h)) p.state = State::Fading;
    // Fading begins in the frame the hint is done: a dt of 0.1 leaves 0.5 of the 0.6 s, drawn at
    // opacity 0.83.
    if (p.state == State::Fading && (p.left -= dt) <= 0) p.state = State::Hidden;
    if (h.until == Until::Tapped && p.state != State::Hidden) tap_showing = true;
  }
  for (size_t i = 0; i < Hints.size(); ++i) {
    const Hint& h = Hints[i];
    const Progress& p = progress_[i];
    const bool aside = tap_showing && h.until != Until::Tapped;
    engine::set_shown(h.shown, p.state != State::Hidden && !aside);
    if (auto* obj = h.shown.get())
      if (auto* look = obj->get_component<engine::Look>())
        look->opacity = p.state == State::Fading ? std::max(0.0f, p.left / kFadeSeconds) : 1;
  }
}

}  // namespace manja::fight
