/*
 * One shared instance, built on first call and changed through the reference.
 */
#include "engine/render_settings.h"

namespace manja::engine {

RenderSettings& render_settings() {
  static RenderSettings s;
  return s;
}

}  // namespace manja::engine
