#pragma once
// Wraps a manager's SDK callback so that it runs only while the manager lives.
#include <utility>

#include "engine/object.h"

namespace manja::ads {

template <class T, class F>
auto while_live(T* script, F f) {
  return [ref = engine::Ref<T>(script), f](auto&&... args) {
    if (T* s = ref.get()) f(*s, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace manja::ads
