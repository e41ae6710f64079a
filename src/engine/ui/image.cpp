/*
 * Clamps the fill on writing, with NaN tested apart because it compares false with both bounds.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace manja::engine {

void Image::set_fill_amount(float v) {
  fill_amount_ = std::isnan(v) ? v : std::clamp(v, 0.0f, 1.0f);
}

float Image::drawn_fill() const {
  return std::isnan(fill_amount_) ? 0 : fill_amount_;
}

}  // namespace manja::engine
