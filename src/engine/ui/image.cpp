#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace manja::engine {

float Image::drawn_fill() const {
  return std::isnan(fill_amount_) ? 0 : std::clamp(fill_amount_, 0.0f, 1.0f);
}

}  // namespace manja::engine
