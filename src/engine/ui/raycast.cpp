/*
 * Finds the graphics under a point by walking the canvas's object tree in drawing order and
 * reversing the hits, so the front one comes first. The point is converted to canvas units once,
 * to match the rectangles it is tested against.
 */
#include "engine/ui/raycast.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace manja::engine {
namespace {

// Depth first in sibling order: the drawing order, so later hits lie on top.
void collect(const Transform& t, Vec2 point, std::vector<Graphic*>& out) {
  const GameObject* obj = t.game_object();
  // Returning here skips the children too, so a hidden object hides its whole subtree.
  if (!obj->active_in_hierarchy()) return;
  // An object without a RectTransform adds no hit itself, but its children are still searched.
  if (const auto* rt = obj->get_component<RectTransform>())
    for (Graphic* g : obj->get_components<Graphic>())
      if (g->raycast_target && g->enabled() && rt->canvas_rect().contains(point)) out.push_back(g);
  for (size_t i = 0; i < t.child_count(); ++i) collect(*t.child(i), point, out);
}

}  // namespace

std::vector<Graphic*> raycast(const Canvas& canvas, Vec2 screen) {
  std::vector<Graphic*> hits;
  if (!canvas.is_active_and_enabled()) return hits;
  const Vec2 point = canvas.screen_to_canvas(screen);
  const Transform& root = *canvas.transform();
  for (size_t i = 0; i < root.child_count(); ++i) collect(*root.child(i), point, hits);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

bool is_pointer_over(const Canvas& canvas, Vec2 screen) {
  return !raycast(canvas, screen).empty();
}

}  // namespace manja::engine
