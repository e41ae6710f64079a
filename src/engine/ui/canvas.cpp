#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace manja::engine {

float Canvas::scale_factor() const {
  if (scale > 0) return scale;
  if (!(reference_resolution.x > 0 && reference_resolution.y > 0 && screen_size.x > 0 &&
        screen_size.y > 0))
    return 1;
  // Blending in log space keeps 2x wider and 2x taller symmetric.
  const float lw = std::log2(screen_size.x / reference_resolution.x);
  const float lh = std::log2(screen_size.y / reference_resolution.y);
  const float m = std::clamp(match_width_or_height, 0.0f, 1.0f);
  return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const {
  return screen_size / scale_factor();
}

}  // namespace manja::engine
