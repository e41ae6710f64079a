#pragma once
// A sprite on a canvas, optionally filled (progress bars). The fill amount is clamped to 0..1
// when set; NaN is kept as set (a caller can see what it wrote) and drawn as 0.
#include "engine/texture.h"
#include "engine/ui/graphic.h"

namespace manja::engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  MANJA_COMPONENT(Image)
 public:
  TexturePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fill_method = FillMethod::Horizontal;
  bool preserve_aspect = false;

  float fill_amount() const { return fill_amount_; }
  void set_fill_amount(float v);
  float drawn_fill() const;

 private:
  float fill_amount_ = 1;
};

}  // namespace manja::engine
