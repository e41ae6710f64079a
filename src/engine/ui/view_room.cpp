#include "engine/ui/view_room.h"

#include <algorithm>

#include "engine/game_object.h"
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
  std::vector<Rect> out;
  for (const auto& e : frame.elements) {
    if (e.rect.size().x <= 0 || e.rect.size().y <= 0) continue;
    if (leaves_room(dynamic_cast<const GameObject*>(handles::resolve(e.object)))) continue;
    out.push_back(e.rect);
  }
  return out;
}

Rect largest_free_rect(Rect bounds, const std::vector<Rect>& obstacles) {
  // Every maximal free rectangle has its left and right sides on the bounds or on an
  // obstacle's side; for each such pair the free bands between obstacles give its height.
  std::vector<Rect> inside;
  std::vector<float> xs{bounds.min.x, bounds.max.x};
  for (const auto& r : obstacles) {
    Rect c{glm::max(r.min, bounds.min), glm::min(r.max, bounds.max)};
    if (c.min.x >= c.max.x || c.min.y >= c.max.y) continue;
    inside.push_back(c);
    xs.push_back(c.min.x);
    xs.push_back(c.max.x);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  Rect best{bounds.min, bounds.min};
  float best_score = 0;
  const Vec2 middle = bounds.center();
  const float diagonal = glm::length(bounds.size()) + 1;
  std::vector<std::pair<float, float>> blocked;
  for (size_t i = 0; i < xs.size(); ++i)
    for (size_t j = i + 1; j < xs.size(); ++j) {
      const float x0 = xs[i], x1 = xs[j];
      blocked.clear();
      for (const auto& r : inside)
        if (r.min.x < x1 && r.max.x > x0) blocked.emplace_back(r.min.y, r.max.y);
      std::sort(blocked.begin(), blocked.end());
      float y = bounds.min.y;
      auto consider = [&](float y0, float y1) {
        if (y1 <= y0) return;
        const Rect r{{x0, y0}, {x1, y1}};
        // Near equals go to the one nearer the middle: a few per cent of area per diagonal.
        const float score =
            (x1 - x0) * (y1 - y0) * (1 - 0.05f * glm::length(r.center() - middle) / diagonal);
        if (score > best_score) best_score = score, best = r;
      };
      for (const auto& [b0, b1] : blocked) {
        consider(y, b0);
        y = std::max(y, b1);
      }
      consider(y, bounds.max.y);
    }
  return best;
}

}  // namespace manja::engine
