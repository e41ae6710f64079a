// Puts every procedural asset under the names the scene builders look up (the catalogue's
// picture names, the scenes' clip names with their lengths).
#include <array>
#include <string>
#include <utility>

#include "assets/procedural.h"
#include "engine/assets.h"

namespace manja::assets {
namespace {

constexpr int kSampleRate = 22050;

constexpr std::array<const char*, 4> kWeatherNames = {"Sunny", "Cloudy", "Sunset", "Night"};

// The clips the scenes play, with the lengths their timing relies on.
constexpr std::pair<const char*, float> kClips[] = {
    {"Click_Sound", 0.25f},   {"Buy_Sound", 0.6f},
    {"BG_Sound", 64},         {"BT_Sound", 0.2f},
    {"BT_Sound_2", 0.4f},     {"BT_Buy_Sound", 0.6f},
    {"BT_SpinWheel", 0.3f},   {"LVL_Complete", 2.5f},
    {"GAME_OVER", 2.5f},      {"Clock", 1},
    {"Playarea_BG", 90},      {"Playarea_Track_1", 90},
    {"Playarea_Track_2", 90}, {"Playarea_Track_3", 90},
    {"Horn_S", 1.2f},         {"POINT_Collect_S", 0.5f},
    {"Collect_audio", 1},     {"SpinActive_audio", 0.8f},
    {"Spin_Audio", 10},       {"Spin_Collect_audio", 1},
    {"Gameplay_BG_1", 95},    {"Gameplay_BG_2", 95},
    {"Gameplay_BG_3", 95},    {"Win_Jingle_1", 3},
    {"Win_Jingle_2", 3},      {"Win_Jingle_3", 3},
    {"Game_Over", 3},         {"Go_Go", 1},
    {"Kaipoche_1", 1.5f},     {"Kaipoche_2", 1.5f},
    {"Kaipoche_3", 1.5f},     {"Kaipoche_4", 1.5f},
    {"Player_Cut", 1.5f},
};

// Shirt colours of the opponents' flyers.
constexpr std::array<uint32_t, 6> kFlyerColours = {0xd62828, 0x1d4ed8, 0x15803d,
                                                   0xf59e0b, 0x7c3aed, 0x0e7490};

void textured_material(const std::string& name, engine::TexturePtr texture) {
  auto m = std::make_shared<engine::Material>(name);
  m->set_main_texture(std::move(texture));
  engine::assets().add_material(m);
}

}  // namespace

void register_assets() {
  auto& a = engine::assets();
  if (auto done = a.texture("Kite_1"); done && !done->rgba.empty()) return;

  for (int k = 1; k <= kKiteDesigns; ++k) {
    auto t = kite_texture(k);
    a.add_texture(t);
    textured_material(t->name, t);
  }
  for (int r = 1; r <= kFaces; ++r) a.add_texture(face_texture(r));
  for (int s = 1; s <= kEyeSets; ++s)
    for (int f = 0; f < kEyeFrames; ++f) a.add_texture(eye_frame(s, f));
  for (int w = 0; w < 4; ++w) {
    const std::string name = kWeatherNames[static_cast<size_t>(w)];
    auto sky = sky_texture(w, "Sky_" + name);
    a.add_texture(sky);
    textured_material(sky->name, sky);
    a.add_texture(backdrop_texture(w, false, "Home_BG_" + name));
    a.add_texture(backdrop_texture(w, true, "Loading_BG_" + name));
  }
  a.add_texture(building_texture(false, "Building_Day"));
  a.add_texture(building_texture(true, "Building_Night"));
  for (auto& t : interface_textures()) a.add_texture(t);
  for (size_t i = 0; i < kFlyerColours.size(); ++i) {
    auto m = std::make_shared<engine::Material>("Flyer_" + std::to_string(i + 1));
    const Rgba c = hex(kFlyerColours[i]);
    m->set_color({c.r, c.g, c.b, 1});
    a.add_material(m);
  }
  for (const auto& [name, seconds] : kClips) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->length = seconds;
    c->sample_rate = kSampleRate;
    a.add_clip(c);
  }
}

}  // namespace manja::assets
