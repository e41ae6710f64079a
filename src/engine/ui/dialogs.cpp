// The dialogs: which one is on top, and the back key's first taker.
#include <functional>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"

namespace manja::engine {

// Walks the canvases in drawing order, parents before children, and lets each match overwrite the
// last, so a later or nested modal wins. Null when none is shown.
Panel* topmost_modal(World& world) {
  Panel* top = nullptr;
  std::function<void(const Transform&)> visit = [&](const Transform& t) {
    const GameObject& o = *t.game_object();
    // Returning here skips the whole subtree, so a modal under a hidden parent is not found.
    if (!o.active_in_hierarchy() || o.is_destroying()) return;
    if (auto* p = o.get_component<Panel>(); p && p->enabled() && p->modal) top = p;
    for (auto* c : t.children()) visit(*c);
  };
  for (auto* canvas : canvases_in_order(world))
    if (canvas->is_active_and_enabled()) visit(*canvas->transform());
  return top;
}

bool dispatch_back(World& world) {
  if (!input().back_key_down()) return false;
  Panel* top = topmost_modal(world);
  Button* close = top ? top->close.get() : nullptr;
  if (!close || !close->usable()) return false;
  // Consumed only once a usable close button is found; otherwise the press stays available to
  // others.
  input().consume_back();
  close->click();
  return true;
}

}  // namespace manja::engine
