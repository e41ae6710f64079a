#pragma once
// A link check and an in-place shuffle on the engine's generator.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace manja::Utility::OtherRelate {

namespace RegularExp {
// http or https, dotted host labels of word characters or hyphens, optional path.
inline constexpr const char* Url = R"(https?://([\w-]+\.)+[\w-]+(/[\w\- ./?%&=]*)?)";
}  // namespace RegularExp

// The whole text must match RegularExp::Url, case-sensitively.
bool IsUrl(std::string_view url);

// Swaps each position i (but the last) with a random one in [i, n); nothing for none.
template <typename T>
void Shuffle(std::vector<T>* Source) {
  if (!Source) return;
  const int n = static_cast<int>(Source->size());
  for (int i = 0; i + 1 < n; ++i) {
    const int j = engine::random().range(i, n);
    if (j != i) std::swap((*Source)[i], (*Source)[j]);
  }
}

}  // namespace manja::Utility::OtherRelate
