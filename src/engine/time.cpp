#include "engine/time.h"

#include "engine/engine.h"

namespace manja::engine {

Time& time() {
  if (Engine* e = current_engine()) return e->time();
  // Code run without an engine (tools, some tests) reads a still clock.
  static Time still;
  return still;
}

}  // namespace manja::engine
