#pragma once
// A polyline drawn as a thin ribbon (the kite strings). Positions are world points when
// use_world_space, else local to the object. A glow (colour with alpha > 0) is drawn as a
// wider soft ribbon behind the line, at least glow_min_pixels wide however far away, so a
// string can be picked out from the others.
#include <initializer_list>
#include <vector>

#include "engine/math.h"
#include "engine/renderable.h"

namespace manja::engine {

class LineRenderer final : public Renderable {
  MANJA_COMPONENT(LineRenderer)
 public:
  const std::vector<Vec3>& positions() const { return positions_; }
  size_t position_count() const { return positions_.size(); }
  // Grows with zero points or shrinks from the end.
  void set_position_count(size_t n) { positions_.resize(n, Vec3{0, 0, 0}); }
  // An index past the end is ignored.
  void set_position(size_t i, Vec3 p);
  Vec3 position(size_t i) const;  // zero past the end
  void set_positions(std::vector<Vec3> p) { positions_ = std::move(p); }
  // In the room the line already has: a string moved every frame allocates nothing.
  void set_positions(std::initializer_list<Vec3> p) { positions_.assign(p); }

  float start_width = 0.1f;
  float end_width = 0.1f;
  Color start_color{1, 1, 1, 1};
  Color end_color{1, 1, 1, 1};
  bool use_world_space = true;
  Color glow_color{0, 0, 0, 0};
  float glow_width = 0;  // world units, across the whole ribbon
  float glow_min_pixels = 6;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace manja::engine
