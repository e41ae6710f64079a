#include "fight/gif_animation.h"

#include "engine/prefs.h"
#include "engine/random.h"
#include "state/pref_keys.h"
#include "state/shop_view.h"

namespace manja::fight {

const std::vector<engine::TexturePtr>* GIF_Animation::eye_set(int s) const {
  switch (s) {
    case 1:
      return &All_GIF_Img;
    case 2:
      return &All_GIF_Img_2;
    case 3:
      return &All_GIF_Img_3;
    case 4:
      return &All_GIF_Img_4;
    case 5:
      return &All_GIF_Img_5;
    case 6:
      return &All_GIF_Img_6;
    case 7:
      return &All_GIF_Img_7;
    default:
      return nullptr;
  }
}

void GIF_Animation::OnEnable() {
  start_routine(Frame_Routine());
  if (_IS_Selection) start_routine(Shop_Routine());
}

int GIF_Animation::shop_reel() {
  Current_Eye = state::shop_view.Reel_INDEX;
  return Current_Eye;
}

void GIF_Animation::show_frame(int set) {
  const auto* frames = eye_set(set);
  // A face without an eye set shows no eyes, not those of the face before it (the shop
  // preview changes faces under the same eyes).
  if (!frames) {
    MANJA_WIRED(Anim_R_Img)->texture = nullptr;
    return;
  }
  // A set shorter than the first one has no frame here: the eyes keep the last one shown.
  if (idx >= static_cast<int>(frames->size())) return;
  MANJA_WIRED(Anim_R_Img)->texture = (*frames)[idx];
}

engine::Routine GIF_Animation::Frame_Routine() {
  for (;;) {
    co_await engine::seconds(kFrameSeconds);
    idx = idx < static_cast<int>(All_GIF_Img.size()) - 1 ? idx + 1 : 0;
    int set = Current_Eye;
    if (_IS_Selection) {
      set = shop_reel();
    } else if (!IS_AI_EYE) {
      set = engine::prefs().get_int(state::kSelectedReel);
      Current_Eye = set;
    }
    show_frame(set);
    if (idx == 0) co_await engine::seconds(static_cast<float>(engine::random().range(1, 5)));
  }
}

engine::Routine GIF_Animation::Shop_Routine() {
  for (;;) {
    co_await engine::seconds(kShopRefreshSeconds);
    show_frame(shop_reel());
  }
}

}  // namespace manja::fight
