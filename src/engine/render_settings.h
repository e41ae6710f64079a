#pragma once
// Scene-wide render state: the sky material and the ambient light.
#include "engine/material.h"
#include "engine/math.h"

namespace manja::engine {

struct RenderSettings {
  MaterialPtr skybox;
  Color ambient_light{0.5f, 0.5f, 0.5f, 1};
};

RenderSettings& render_settings();

}  // namespace manja::engine
