#pragma once
// A picture on a canvas: a texture drawn over the rectangle (kite previews, backgrounds).
//   Stretch  fills the rectangle
//   Contain  the whole picture, kept in proportion, centred in the rectangle
//   Screen   covers the whole window at any shape, cropped to keep its proportions
//            (backgrounds: they also lie under the safe area and the ads' bands)
#include "engine/texture.h"
#include "engine/ui/graphic.h"

namespace manja::engine {

enum class Fit { Stretch, Contain, Screen };

class RawImage final : public Graphic {
  MANJA_COMPONENT(RawImage)
 public:
  TexturePtr texture;
  Fit fit = Fit::Stretch;
};

}  // namespace manja::engine
