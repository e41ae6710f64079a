/*
 * Bounds-checked access to single points; the point count changes only through the header's
 * setters.
 */
#include "engine/line_renderer.h"

namespace manja::engine {

void LineRenderer::set_position(size_t i, Vec3 p) {
  if (i < positions_.size()) positions_[i] = p;
}

Vec3 LineRenderer::position(size_t i) const {
  return i < positions_.size() ? positions_[i] : Vec3{0, 0, 0};
}

}  // namespace manja::engine
