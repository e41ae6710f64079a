#pragma once
// Draws a textured quad facing along the object's +z, tinted by color.
#include "engine/math.h"
#include "engine/renderable.h"
#include "engine/texture.h"

namespace manja::engine {

class SpriteRenderer final : public Renderable {
  MANJA_COMPONENT(SpriteRenderer)
 public:
  TexturePtr sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{1, 1};  // world units before scale
};

}  // namespace manja::engine
