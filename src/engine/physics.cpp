#include "engine/physics.h"

namespace manja::engine::physics {
void step(World&, float) {}
void reset() {}
}  // namespace manja::engine::physics
