/*
 * Turns anchors, pivot, position and size into rectangles. The offset setters move one corner and
 * keep the opposite one still. canvas_rect climbs to the nearest Canvas, then walks back down
 * placing objects in unscaled rectangles, while their scales gather in an Affine applied once to
 * the final corners.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stack.h"

namespace manja::engine {

void RectTransform::set_offset_min(Vec2 v) {
  const Vec2 shift = v - offset_min();
  // With pivot 0.5, size 100 and position 0, moving the min from -50 to -30 gives size 80 and
  // position 10; the max stays 50.
  size_delta -= shift;
  anchored_position += shift * (Vec2{1, 1} - pivot);
}

void RectTransform::set_offset_max(Vec2 v) {
  const Vec2 shift = v - offset_max();
  size_delta += shift;
  anchored_position += shift * pivot;
}

void RectTransform::stretch_to_parent() {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  anchored_position = {0, 0};
  size_delta = {0, 0};
}

Rect RectTransform::rect_in(const Rect& parent, bool portrait_layout) const {
  const Placement p = active(portrait_layout);
  const Vec2 size = parent.size();
  const Vec2 box_min = parent.min + p.anchor_min * size;
  const Vec2 box_max = parent.min + p.anchor_max * size;
  const Vec2 lo = p.anchored_position - p.size_delta * p.pivot;
  const Vec2 hi = p.anchored_position + p.size_delta * (Vec2{1, 1} - p.pivot);
  return {box_min + lo, box_max + hi};
}

Rect RectTransform::canvas_rect() const {
  // The chain from the canvas down to this object.
  std::vector<GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (Transform* t = transform(); t; t = t->parent()) {
    GameObject* obj = t->game_object();
    if ((canvas = obj->get_component<Canvas>())) break;
    chain.push_back(obj);
  }
  // The canvas object itself is not in the chain; without a canvas the walk starts from an empty
  // rectangle.
  Rect parent{{0, 0}, canvas ? canvas->size() : Vec2{0, 0}};
  Affine to_canvas;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // An object without a layout of its own takes its parent's rectangle.
    const auto* rt = (*it)->get_component<RectTransform>();
    const bool portrait_layout = canvas && canvas->portrait;
    const Rect r = rt ? placed_rect(**it, parent, portrait_layout) : parent;
    const Vec2 pivot_point =
        r.min + r.size() * (rt ? rt->active(portrait_layout).pivot : Vec2{0.5f, 0.5f});
    const Vec3 s = (*it)->transform()->local_scale();
    // Inner scale acts first, then the ancestors' scales already gathered.
    to_canvas = to_canvas.then(scale_about(pivot_point, {s.x, s.y}));
    parent = r;
  }
  Vec2 a = to_canvas.apply(parent.min), b = to_canvas.apply(parent.max);
  // A negative scale swaps the corners, so they are sorted again.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace manja::engine
