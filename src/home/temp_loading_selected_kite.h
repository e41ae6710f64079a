#pragma once
// The loading scene's picture of the equipped kite.
#include <vector>

#include "engine/script.h"
#include "engine/texture.h"

namespace manja::home {

class TEMP_LOADING_SELECTED_KITE final : public engine::Script {
  MANJA_SCRIPT(TEMP_LOADING_SELECTED_KITE)
 public:
  std::vector<engine::TexturePtr> All_Kite_Img;
  std::vector<engine::TexturePtr> All_Kite_Img_S;

  void Start() override;
};

}  // namespace manja::home
