#include "engine/ui/view_room.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_frame.h"

namespace manja::engine {

namespace {

// Whether the object or one above it is an overlay or a shown modal panel.
bool leaves_room(const GameObject* o) {
  for (const Transform* t = o ? o->transform() : nullptr; t; t = t->parent()) {
    const GameObject* g = t->game_object();
    if (g->get_component<ViewOverlay>()) return true;
    if (auto* p = g->get_component<Panel>(); p && p->enabled() && p->modal) return true;
  }
  return false;
}

}  // namespace

bool overlaps(const Rect& a, const Rect& b) {
  // An empty rectangle covers nothing.
  if (a.min.x >= a.max.x || a.min.y >= a.max.y || b.min.x >= b.max.x || b.min.y >= b.max.y)
    return false;
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::vector<Rect> covering_rects(const UiFrame& frame) {
  // A joystick covers all its knob can reach: its base grown by half the knob, so the room
  // stays put while the player steers instead of following the knob about.
  std::vector<std::pair<Handle, float>> reach;
  auto reach_of = [&](Handle h) -> float* {
    for (auto& [control, r] : reach)
      if (control == h) return &r;
    return nullptr;
  };
  for (const auto& e : frame.elements) {
    auto* control = object_cast<GameObject>(handles::resolve(e.control));
    if (!control || e.object == e.control || !control->get_component<Joystick>()) continue;
    float* r = reach_of(e.control);
    if (!r) r = &reach.emplace_back(e.control, 0.0f).second;
    *r = std::max(*r, std::min(e.rect.size().x, e.rect.size().y) * 0.5f);
  }
  std::vector<Rect> out;
  for (const auto& e : frame.elements) {
    if (e.rect.size().x <= 0 || e.rect.size().y <= 0) continue;
    if (leaves_room(object_cast<GameObject>(handles::resolve(e.object)))) continue;
    if (e.object != e.control && reach_of(e.control)) continue;  // a knob: its base counts
    Rect r = e.rect;
    if (const float* grow = e.object == e.control ? reach_of(e.object) : nullptr)
      r = {r.min - Vec2{*grow, *grow}, r.max + Vec2{*grow, *grow}};
    out.push_back(r);
  }
  return out;
}

Rect largest_free_rect(Rect bounds, const std::vector<Rect>& obstacles) {
  // A maximal free rectangle has its left side on the bounds or on an obstacle's right side,
  // and its right side on the bounds or on an obstacle's left side; for each such pair the
  // gaps between the obstacles across it give its height.
  std::vector<Rect> inside;
  for (const auto& r : obstacles) {
    Rect c{glm::max(r.min, bounds.min), glm::min(r.max, bounds.max)};
    if (c.min.x >= c.max.x || c.min.y >= c.max.y) continue;
    inside.push_back(c);
  }
  // One inside another adds nothing (a knob on its joystick).
  auto within = [](const Rect& a, const Rect& b) {
    return a.min.x >= b.min.x && a.min.y >= b.min.y && a.max.x <= b.max.x && a.max.y <= b.max.y;
  };
  std::vector<Rect> kept;
  for (size_t i = 0; i < inside.size(); ++i) {
    bool covered = false;
    for (size_t j = 0; j < inside.size() && !covered; ++j)
      covered = j != i && within(inside[i], inside[j]) && (!within(inside[j], inside[i]) || j < i);
    if (!covered) kept.push_back(inside[i]);
  }
  std::sort(kept.begin(), kept.end(),
            [](const Rect& a, const Rect& b) { return a.min.y < b.min.y; });
  std::vector<float> lefts{bounds.min.x}, rights{bounds.max.x};
  for (const auto& r : kept) lefts.push_back(r.max.x), rights.push_back(r.min.x);
  Rect best{bounds.min, bounds.min};
  float best_score = 0;
  const Vec2 middle = bounds.center();
  const float diagonal = glm::length(bounds.size()) + 1;
  const float height = bounds.max.y - bounds.min.y;
  for (float x0 : lefts)
    for (float x1 : rights) {
      if (x1 <= x0) continue;
      // No rectangle between these sides scores more than their width by the whole height
      // (rounding keeps that order), so none of them could beat the best so far.
      if ((x1 - x0) * height <= best_score) continue;
      float y = bounds.min.y;
      auto consider = [&](float y0, float y1) {
        if (y1 <= y0) return;
        const Rect r{{x0, y0}, {x1, y1}};
        // Near equals go to the one nearer the middle: a few per cent of area per diagonal.
        const float score =
            (x1 - x0) * (y1 - y0) * (1 - 0.05f * glm::length(r.center() - middle) / diagonal);
        if (score > best_score) best_score = score, best = r;
      };
      // The obstacles across x0..x1, bottom up (sorted by their bottoms).
      for (const auto& r : kept) {
        if (r.min.x >= x1 || r.max.x <= x0) continue;
        consider(y, r.min.y);
        y = std::max(y, r.max.y);
      }
      consider(y, bounds.max.y);
    }
  return best;
}

}  // namespace manja::engine
