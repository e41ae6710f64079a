/*
 * Lays a second picture over the shop's face preview and lets a GIF_Animation draw the eyes on it.
 * The new object is a child of the face, so it moves, hides and goes with it.
 */
#include "scenes/shop_eyes.h"

#include "engine/ui/rect_transform.h"
#include "fight/gif_animation.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes {

void add_shop_eyes(engine::World& world, engine::RawImage& face) {
  auto* obj = world.create("Eyes", face.game_object()->transform());
  obj->add_component<engine::RectTransform>()->stretch_to_parent();
  auto* picture = obj->add_component<engine::RawImage>();
  // The eyes cover the whole face and would otherwise take its taps.
  picture->raycast_target = false;
  auto* eyes = obj->add_component<fight::GIF_Animation>();
  eyes->Anim_R_Img = picture;
  eyes->_IS_Selection = true;
  // Seven sets numbered from 1. The first field has no number, so set 1 goes here and set 2 to
  // All_GIF_Img_2.
  eyes->All_GIF_Img = kite_fly::eye_frames(1);
  eyes->All_GIF_Img_2 = kite_fly::eye_frames(2);
  eyes->All_GIF_Img_3 = kite_fly::eye_frames(3);
  eyes->All_GIF_Img_4 = kite_fly::eye_frames(4);
  eyes->All_GIF_Img_5 = kite_fly::eye_frames(5);
  eyes->All_GIF_Img_6 = kite_fly::eye_frames(6);
  eyes->All_GIF_Img_7 = kite_fly::eye_frames(7);
}

}  // namespace manja::scenes
