/*
 * Adds a finite step to the offset and clamps it between zero and extent.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

namespace manja::engine {

void ScrollList::scroll_by(float units) {
  if (!std::isfinite(units)) return;
  offset = std::clamp(offset + units, 0.0f, std::max(0.0f, extent));
}

}  // namespace manja::engine
