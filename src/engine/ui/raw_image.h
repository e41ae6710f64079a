#pragma once
// A picture on a canvas: a texture drawn over the rectangle (kite previews, backgrounds).
#include "engine/texture.h"
#include "engine/ui/graphic.h"

namespace manja::engine {

class RawImage final : public Graphic {
  MANJA_COMPONENT(RawImage)
 public:
  TexturePtr texture;
};

}  // namespace manja::engine
