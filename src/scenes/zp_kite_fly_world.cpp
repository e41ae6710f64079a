// Camera, rooftops, day and night sets and the spectators.
#include "engine/camera.h"
#include "engine/mesh_renderer.h"
#include "engine/prefs.h"
#include "engine/scenery.h"
#include "engine/transform.h"
#include "fight/manage_charcter_anim.h"
#include "fight/move_anim.h"
#include "scenes/catalogue.h"
#include "scenes/scene_basics.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"
#include "state/counters.h"
#include "state/pref_keys.h"

namespace manja::scenes::kite_fly {

namespace {

// Sets up the camera, a roof for the player and for each spawner in play, the day and night sets,
// and two groups of spectators that start hidden. scene.level must be set beforehand, since each
// environment is added to its DayNight_Obj list. scene.camera is filled in here for build_player
// to use.
constexpr int kClappers = 3;
constexpr int kHandRaisers = 5;

// Takes the point to stand on, not the block's centre: the scaled height is 6, so the centre goes
// 3 lower. For the player's feet at y = -8.8 that gives -11.8.
void rooftop(engine::World& world, engine::GameObject* parent, engine::Vec3 top_centre) {
  auto* roof = child(world, "Rooftop", parent, top_centre - engine::Vec3{0, 3, 0});
  roof->transform()->set_local_scale({12, 6, 12});
  auto* house = roof->add_component<engine::MeshRenderer>();
  house->shape = engine::Shape::Rooftop;
  house->set_shared_material(material("Building_Day", "Building_Day"));
  house->night_texture = stand_in_texture("Building_Night");
}

engine::GameObject* spectator(engine::World& world, const std::string& name,
                              engine::GameObject* parent, engine::Vec3 at, engine::Pose pose) {
  auto* person = child(world, name, parent, at);
  auto* figure = person->add_component<engine::MeshRenderer>();
  figure->shape = engine::Shape::Figure;
  figure->pose = pose;
  person->add_component<fight::Move_Anim>();
  person->set_active(false);
  return person;
}

}  // namespace

void build_world(engine::World& world, Scene& scene) {
  auto* cam = add_main_camera(world);
  cam->transform()->set_position(kCameraPosition);
  // Rises 8 over a distance of 56, so the view tilts up about 8 degrees.
  cam->transform()->look_at(engine::Vec3{0, 4, 30});
  scene.camera = cam->transform();

  auto* roofs = world.create("Rooftops");
  auto* city = roofs->add_component<engine::Skyline>();
  city->day = stand_in_texture("Building_Day");
  city->night = stand_in_texture("Building_Night");
  const engine::Vec3 player_feet = kPlayerHand - kOpponentHand;
  rooftop(world, roofs, player_feet);
  // A stored level below 1 plays as level 1.
  const int level = state::level_in_range(engine::prefs().get_int(state::kMLevelNo));
  // The same level test as in build_opponents; keep the two alike, or a spawner would lack a roof
  // or a roof its spawner.
  for (const auto& place : kSpawners)
    if (level >= place.from_level) rooftop(world, roofs, place.position);

  for (int i = 0; i < catalogue::kEnvironmentCount; ++i) {
    auto* set = world.create(catalogue::environment_name(i));
    // Only index 1 is night; any other index gets the day set.
    const bool night = i == 1;
    set->add_component<engine::Environment>()->night = night;
    auto* body =
        child(world, night ? "Moon" : "Sun", set, {40, 60, 120})->add_component<engine::SkyBody>();
    body->glow = stand_in_texture("UI_Glow");
    if (night) body->size = 90, body->colour = {0.85f, 0.9f, 1, 0.5f};
    auto* lights = child(world, "Street_Lights", set, {0, -9, 10});
    // The Street_Lights object exists in both sets, but only the night one gets lamps, which share
    // the moon's glow texture.
    if (night) lights->add_component<engine::StreetLamps>()->glow = body->glow;
    scene.level->DayNight_Obj.push_back(set);
  }

  auto* crowd = world.create("Spectators");
  auto* cast = crowd->add_component<fight::Manage_Charcter_Anim>();
  // Clappers stand 3 ahead of the player's feet, at x offsets -4, -1.5 and 1.
  for (int i = 0; i < kClappers; ++i)
    cast->Char_Clap.push_back(spectator(world, "Char_Clap", crowd,
                                        player_feet + engine::Vec3{-4.0f + 2.5f * i, 0, 3},
                                        engine::Pose::Clap));
  // Offsets run from -5 to 5 in steps of 2.5, 4 behind the feet, which keeps this row on the 12 by
  // 12 roof. Raising the count would put the next one at 7.5, past the edge at 6.
  for (int i = 0; i < kHandRaisers; ++i)
    cast->Char_HandUp.push_back(spectator(world, "Char_HandUp", crowd,
                                          player_feet + engine::Vec3{-5.0f + 2.5f * i, 0, -4},
                                          engine::Pose::HandsUp));
}

}  // namespace manja::scenes::kite_fly
