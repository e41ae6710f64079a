// The kite model shared by the player's set and the opponent template.
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/scenery.h"
#include "engine/transform.h"
#include "engine/ui/raw_image.h"
#include "fight/gif_animation.h"
#include "fight/selected_face_apply.h"
#include "fight/texture_change.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes::kite_fly {

// Builds one kite under the given parent: a mesh with the kite materials, a face on it and the
// eyes as a child of the face. The player's set and the opponent template both use it, and the
// opponent flag goes inverted to Texture_Change but unchanged to Selected_Face_Apply. The caller
// adds the flight script to the returned object.
engine::GameObject* build_kite(engine::World& world, const std::string& name,
                               engine::GameObject* parent, engine::Vec3 local_position,
                               bool opponent) {
  auto* kite = child(world, name, parent, local_position);
  kite->add_component<engine::MeshRenderer>()->shape = engine::Shape::Kite;
  auto* looks = kite->add_component<fight::Texture_Change>();
  looks->Kite_Mat = kite_materials();
  looks->PlayerKite = !opponent;

  // The face and its eyes sit just in front of the kite's surface, towards the viewer.
  auto* face = child(world, "Face", kite, {0, 0, 0.01f});
  face->add_component<engine::RawImage>();
  // Positions are relative to the parent, so the eyes lie 0.02 off the kite and 0.01 off the face,
  // which keeps the pictures out of one plane.
  auto* eyes_obj = child(world, "Eyes", face, {0, 0.15f, 0.01f});
  auto* eye_picture = eyes_obj->add_component<engine::RawImage>();
  auto* eyes = eyes_obj->add_component<fight::GIF_Animation>();
  eyes->Anim_R_Img = eye_picture;
  eyes->All_GIF_Img = eye_frames(1);
  eyes->All_GIF_Img_2 = eye_frames(2);
  eyes->All_GIF_Img_3 = eye_frames(3);
  eyes->All_GIF_Img_4 = eye_frames(4);
  eyes->All_GIF_Img_5 = eye_frames(5);
  eyes->All_GIF_Img_6 = eye_frames(6);
  eyes->All_GIF_Img_7 = eye_frames(7);

  auto* face_script = face->add_component<fight::Selected_Face_Apply>();
  face_script->All_Face_Img = face_textures();
  face_script->_IS_AI = opponent;
  face_script->EyeScript = eyes;
  return kite;
}

}  // namespace manja::scenes::kite_fly
