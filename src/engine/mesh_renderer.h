#pragma once
// Draws a named mesh (procedural: "Kite", "Quad", "Cube", "Rooftop" ...) with its materials.
#include <string>

#include "engine/renderable.h"

namespace manja::engine {

class MeshRenderer final : public Renderable {
  MANJA_COMPONENT(MeshRenderer)
 public:
  std::string mesh;
};

}  // namespace manja::engine
