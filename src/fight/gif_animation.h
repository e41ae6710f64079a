#pragma once
// Animated eyes over a kite's face: one cycle of frames at 0.03 s each, then the first
// frame held for 1-4 whole seconds. The set follows the face: the reel on view in the shop
// preview, the opponent's drawn face, or the player's selected reel.
#include <array>
#include <vector>

#include "engine/script.h"
#include "engine/texture.h"
#include "engine/ui/raw_image.h"

namespace manja::fight {

class GIF_Animation final : public engine::Script {
  MANJA_SCRIPT(GIF_Animation)
 public:
  static constexpr int kEyeSets = 7;
  static constexpr float kFrameSeconds = 0.03f;
  static constexpr float kShopRefreshSeconds = 0.1f;

  engine::Ref<engine::RawImage> Anim_R_Img;
  std::vector<engine::TexturePtr> All_GIF_Img;
  std::vector<engine::TexturePtr> All_GIF_Img_2;
  std::vector<engine::TexturePtr> All_GIF_Img_3;
  std::vector<engine::TexturePtr> All_GIF_Img_4;
  std::vector<engine::TexturePtr> All_GIF_Img_5;
  std::vector<engine::TexturePtr> All_GIF_Img_6;
  std::vector<engine::TexturePtr> All_GIF_Img_7;
  bool _IS_Selection = false;
  int Current_Eye = 1;
  bool IS_AI_EYE = false;

  void OnEnable() override;

  // Frame set s (1..7); null for any other number.
  const std::vector<engine::TexturePtr>* eye_set(int s) const;

 private:
  engine::Routine Frame_Routine();
  engine::Routine Shop_Routine();
  int shop_reel();
  void show_frame(int set);

  int idx = 0;
};

}  // namespace manja::fight
