#include "engine/random.h"

#include <algorithm>

#include "engine/engine.h"

namespace manja::engine {

// Our own mapping from the generator's bits, not the standard distributions, so a seed gives
// the same numbers with every standard library.
int Random::range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(gen_() % span));
}

float Random::range(float a, float b) {
  // 53 random bits over 2^53 - 1 steps: both ends can come up.
  double u = static_cast<double>(gen_() >> 11) / 9007199254740991.0;
  auto r = static_cast<float>(a + (static_cast<double>(b) - a) * u);
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

Random& random() {
  if (Engine* e = current_engine()) return e->random();
  static Random fallback;
  return fallback;
}

}  // namespace manja::engine
