// Named assets of the gameplay scene, stand-ins where the asset code registered none.
#include <memory>

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "scenes/catalogue.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes::kite_fly {

namespace {
// Looks up or creates the named materials, textures and child objects that the scene's other
// builders ask for. Kite materials go through material(), which shares them by name, while the
// face and eye lists take each picture straight from stand_in_texture. Kite and reel numbers start
// at 1, so number n is found at index n - 1 of its list.
constexpr int kEyeFrames = 8;
}

engine::MaterialPtr material(const std::string& name, const std::string& texture_name) {
  if (auto m = engine::assets().material(name)) return m;
  auto m = std::make_shared<engine::Material>(name);
  if (!texture_name.empty()) m->set_main_texture(stand_in_texture(texture_name));
  // texture_name counts only on the first call for a name: once registered, the material comes
  // back from the lookup above as it is.
  engine::assets().add_material(m);
  return m;
}

std::vector<engine::MaterialPtr> kite_materials() {
  std::vector<engine::MaterialPtr> out;
  for (int k = 1; k <= catalogue::kKiteCount; ++k)
    out.push_back(material(catalogue::kite_texture(k), catalogue::kite_texture(k)));
  return out;
}

std::vector<engine::TexturePtr> face_textures() {
  std::vector<engine::TexturePtr> out;
  for (int r = 1; r <= catalogue::kReelCount; ++r)
    out.push_back(stand_in_texture(catalogue::reel_texture(r)));
  return out;
}

std::vector<engine::TexturePtr> eye_frames(int reel) {
  std::vector<engine::TexturePtr> out;
  const std::string base = catalogue::reel_eyes_texture(reel);
  // A reel with no eye texture gives an empty list rather than frames named "_0" to "_7".
  if (base.empty()) return out;
  for (int f = 0; f < kEyeFrames; ++f)
    out.push_back(stand_in_texture(base + "_" + std::to_string(f)));
  return out;
}

// White is left out: a glowing string in reach is drawn with a white halo.
std::vector<engine::Color> string_colours() {
  return {{0.9f, 0.05f, 0.05f, 1}, {0.1f, 0.2f, 0.95f, 1}, {0, 0.6f, 0, 1},
          {1, 0.45f, 0, 1},        {0.6f, 0, 0.8f, 1},     {0.05f, 0.05f, 0.05f, 1}};
}

std::vector<engine::Color> player_string_colours() {
  return {{1, 0.92f, 0.1f, 1}};
}

engine::GameObject* child(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec3 local_position) {
  // Without a parent, local_position is in effect a world position.
  auto* obj = world.create(name, parent ? parent->transform() : nullptr);
  obj->transform()->set_local_position(local_position);
  return obj;
}

}  // namespace manja::scenes::kite_fly
