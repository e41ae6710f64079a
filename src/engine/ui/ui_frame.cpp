#include "engine/ui/ui_frame.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace manja::engine {

std::vector<Canvas*> canvases_in_order(World& world) {
  std::vector<Canvas*> canvases = world.find_objects_of_type<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sort_order < b->sort_order; });
  return canvases;
}

const HitRegion* UiFrame::top_at(Vec2 px) const {
  for (const auto& h : hits)
    if (h.kind != HitKind::Scroll && h.contains(px)) return &h;
  return nullptr;
}

const HitRegion* UiFrame::list_at(Vec2 px) const {
  for (const auto& h : hits) {
    if (h.kind == HitKind::Scroll && h.contains(px)) return &h;
    // A modal's blocker hides the lists behind it too.
    if (h.kind == HitKind::Blocker && !h.object && h.contains(px)) return nullptr;
  }
  return nullptr;
}

const HitRegion* UiFrame::region_of(Handle object) const {
  for (const auto& h : hits)
    if (h.object == object && h.kind != HitKind::Scroll) return &h;
  return nullptr;
}

bool UiFrame::reachable(Handle control) const {
  const HitRegion* own = region_of(control);
  if (!own) return false;
  // Behind a modal: a blocker of a dialog drawn over it lies before it in the list.
  for (const auto& h : hits) {
    if (&h == own) return true;
    if (h.kind == HitKind::Blocker && !h.object) return false;
  }
  return false;
}

}  // namespace manja::engine
