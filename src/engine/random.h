#pragma once
// One engine generator; a seed makes a whole run repeat exactly.
#include <cstdint>
#include <random>

namespace manja::engine {

class Random {
 public:
  void seed(uint64_t s) { gen_.seed(s); }
  // Integers in [a, b); returns a when b <= a.
  int range(int a, int b);
  // Floats in [a, b].
  float range(float a, float b);
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_{0x6d616e6a61ULL};
};

Random& random();

}  // namespace manja::engine
