#pragma once
// Calls a registered callback if there is one. A copy runs, so a callback may replace itself.
#include <functional>

namespace manja::ads::sim {

template <class... Sig, class... Args>
void fire(const std::function<void(Sig...)>& f, Args&&... args) {
  if (!f) return;
  auto copy = f;
  copy(std::forward<Args>(args)...);
}

}  // namespace manja::ads::sim
