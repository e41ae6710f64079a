#pragma once
// Layout of an interface object inside its parent's rectangle, in canvas units (y up).
// The anchors pick a box in the parent (fractions 0..1); the offsets place the object's
// corners relative to that box. anchored_position is the pivot's offset from the anchor
// point and size_delta how much larger than the anchor box the object is; offset_min/max
// are the same layout seen from the corners. The object's Transform scale (a pulsing
// button) scales the rectangle about its pivot. A portrait placement, when set, replaces
// the anchors, pivot, position and size while the canvas is laid out for portrait: phones
// are held both ways, and portrait is a layout of its own, not the landscape one shrunk.
#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

struct Placement {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size_delta{100, 100};
};

// p -> p * scale + offset: how nested scaled rectangles map into their canvas (a pulsing
// button scales its children; rotation is not laid out).
struct Affine {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  Vec2 apply(Vec2 p) const { return p * scale + offset; }
  Affine then(const Affine& inner) const { return {scale * inner.scale, apply(inner.offset)}; }
};

inline Affine scale_about(Vec2 point, Vec2 s) {
  return {s, point - point * s};
}

class RectTransform final : public Component {
  MANJA_COMPONENT(RectTransform)
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};
  Vec2 size_delta{100, 100};
  std::optional<Placement> portrait;

  Placement placement() const {
    return {anchor_min, anchor_max, pivot, anchored_position, size_delta};
  }
  Placement active(bool portrait_layout) const {
    return portrait_layout && portrait ? *portrait : placement();
  }

  Vec2 offset_min() const { return anchored_position - size_delta * pivot; }
  Vec2 offset_max() const { return anchored_position + size_delta * (Vec2{1, 1} - pivot); }
  void set_offset_min(Vec2 v);
  void set_offset_max(Vec2 v);
  // Fills the parent's rectangle exactly.
  void stretch_to_parent();

  // This object's rectangle given its parent's, before scale.
  Rect rect_in(const Rect& parent, bool portrait_layout = false) const;
  // Its rectangle in canvas units: parents up to the nearest Canvas, scale applied.
  Rect canvas_rect() const;
};

}  // namespace manja::engine
