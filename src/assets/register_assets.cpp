// Puts every procedural asset under the names the scene builders look up (the catalogue's
// picture names, the scenes' clip names with their lengths).
#include <array>
#include <map>
#include <mutex>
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

std::string catalogue_name(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

// The material takes the same name as its picture, so one name finds either.
void textured_material(const std::string& name, engine::TexturePtr texture) {
  auto m = std::make_shared<engine::Material>(name);
  m->set_main_texture(std::move(texture));
  engine::assets().add_material(m);
}

// Recipes and finished pictures, both keyed by texture name and guarded by lock. A recipe stays
// after its picture is made, which is what lets a released picture be painted again.
struct Lazy {
  std::mutex lock;
  std::map<std::string, Recipe::Maker, std::less<>> recipes;
  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> made;
};

Lazy& lazy() {
  // Built on first use, which the language makes thread-safe.
  static Lazy l;
  return l;
}

// The registered texture keeps an empty rgba; its pixels go to the made map instead. The recipe's
// key must equal the texture's name, because texture_pixels finds it by that name.
engine::TexturePtr add_lazy(Recipe r) {
  auto t = std::make_shared<engine::Texture>();
  t->name = r.name;
  t->width = r.width;
  t->height = r.height;
  engine::assets().add_texture(t);
  std::lock_guard<std::mutex> hold(lazy().lock);
  lazy().recipes[r.name] = std::move(r.make);
  return t;
}

}  // namespace

// Looks at the texture's own pixels first, then at the made ones, then paints from the recipe. The
// reference may point into the made map, so callers must be done with it before release_pixels
// drops that name.
const std::vector<uint8_t>& texture_pixels(const engine::Texture& t) {
  static const std::vector<uint8_t> none;
  if (!t.rgba.empty()) return t.rgba;
  Recipe::Maker make;
  {
    std::lock_guard<std::mutex> hold(lazy().lock);
    if (auto it = lazy().made.find(t.name); it != lazy().made.end()) return it->second->rgba;
    auto r = lazy().recipes.find(t.name);
    if (r == lazy().recipes.end()) return none;
    // Copied so that the maker runs without the lock: painting is slow, and other threads can
    // paint or look up pictures meanwhile.
    make = r->second;
  }
  auto pixels = make();
  std::lock_guard<std::mutex> hold(lazy().lock);
  auto& slot = lazy().made[t.name];
  // Two threads may have painted the same picture at once. The first result stored stays, so
  // references already handed out remain valid, and the later one is discarded.
  if (!slot) slot = std::move(pixels);
  return slot->rgba;
}

namespace {

struct Known {
  bool pixels, recipe;
};

// Reads both maps under one lock, so the two answers belong to the same moment. The recipe flag is
// left false when the texture has its own pixels, as neither caller needs it then.
Known known(const engine::Texture& t) {
  if (!t.rgba.empty()) return {true, false};
  std::lock_guard<std::mutex> hold(lazy().lock);
  return {lazy().made.count(t.name) > 0, lazy().recipes.count(t.name) > 0};
}

}  // namespace

bool is_painted(const engine::Texture& t) {
  const Known k = known(t);
  // A texture with neither pixels nor recipe counts as painted, since there is nothing to wait
  // for.
  return k.pixels || !k.recipe;
}

bool can_paint(const engine::Texture& t) {
  const Known k = known(t);
  return k.pixels || k.recipe;
}

void release_pixels(const engine::Texture& t) {
  std::lock_guard<std::mutex> hold(lazy().lock);
  // Only the made copy goes; the recipe and any pixels held by the texture itself stay.
  lazy().made.erase(t.name);
}

void register_assets() {
  auto& a = engine::assets();
  {
    std::lock_guard<std::mutex> hold(lazy().lock);
    // Skips the work only if the recipes are filled and the registry still knows the first kite.
    // The enclosing block must end before the loops, because add_lazy takes the same non-recursive
    // lock.
    if (!lazy().recipes.empty() && a.texture("Kite_1")) return;
  }
  // k is captured by value because the maker runs long after the loop has ended. The same holds
  // for the makers below.
  for (int k = 1; k <= kKiteDesigns; ++k)
    textured_material(catalogue_name("Kite_", k), add_lazy({catalogue_name("Kite_", k), 128, 128,
                                                            [k] { return kite_texture(k); }}));
  for (int r = 1; r <= kFaces; ++r)
    add_lazy({catalogue_name("Reel_", r), 128, 128, [r] { return face_texture(r); }});
  // Sets count from 1 and frames from 0: "Reel_Eyes_1_0" to "Reel_Eyes_7_7".
  for (int s = 1; s <= kEyeSets; ++s)
    for (int f = 0; f < kEyeFrames; ++f)
      add_lazy({catalogue_name("Reel_Eyes_", s) + "_" + std::to_string(f), 128, 128,
                [s, f] { return eye_frame(s, f); }});
  for (int w = 0; w < 4; ++w) {
    const std::string name = kWeatherNames[static_cast<size_t>(w)];
    const std::string sky = "Sky_" + name, home = "Home_BG_" + name, loading = "Loading_BG_" + name;
    // The size given here must match the canvas the maker draws on, as the registered texture
    // reports this size while the bytes come from the maker.
    textured_material(sky, add_lazy({sky, 512, 256, [w, sky] { return sky_texture(w, sky); }}));
    add_lazy({home, 480, 270, [w, home] { return backdrop_texture(w, false, home); }});
    add_lazy({loading, 480, 270, [w, loading] { return backdrop_texture(w, true, loading); }});
  }
  add_lazy({"Building_Day", 64, 64, [] { return building_texture(false, "Building_Day"); }});
  add_lazy({"Building_Night", 64, 64, [] { return building_texture(true, "Building_Night"); }});
  for (auto& r : interface_recipes()) add_lazy(std::move(r));
  for (auto& r : icon_recipes()) add_lazy(std::move(r));
  // Plain coloured materials without a picture, "Flyer_1" to "Flyer_6".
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

void warm_music() {
  // The menu's loop and the levels' loop.
  for (const char* name : {"BG_Sound", "Playarea_BG"})
    if (auto clip = engine::assets().clip(name)) loop_samples(*clip);
}

}  // namespace manja::assets
