#pragma once
// A kite's face picture: the player's selected reel, or a random one on an opponent, whose
// eyes then animate the set of the face shown.
#include <vector>

#include "engine/script.h"
#include "engine/texture.h"
#include "fight/gif_animation.h"

namespace manja::fight {

class Selected_Face_Apply final : public engine::Script {
  MANJA_SCRIPT(Selected_Face_Apply)
 public:
  std::vector<engine::TexturePtr> All_Face_Img;
  bool _IS_AI = false;
  engine::Ref<GIF_Animation> EyeScript;

  void Start() override;
};

}  // namespace manja::fight
