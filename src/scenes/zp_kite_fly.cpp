// The gameplay scene ZP_Kite_Fly: the level controller and its sounds, then the world, the
// player's set, the opponents and the interface, each wired to the others.
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "scenes/catalogue.h"
#include "scenes/persistent_managers.h"
#include "scenes/scene_registry.h"
#include "scenes/scene_wiring.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_kite_fly_parts.h"

namespace manja::scenes {

namespace {

void wire_level_data(fight::PlayArea& level, fight::Detect_Patch& patch) {
  const auto targets = catalogue::level_targets();
  level.LVL_Kite_Target.assign(targets.begin(), targets.end());
  for (const auto& weather : catalogue::weathers())
    level.All_Sky.push_back(kite_fly::material(weather.sky, weather.sky));
  // The level's music is the sound manager's (scene_wiring), which follows the music
  // setting; a track here would play alongside it. Gameplay_Audio stays as the jingles'
  // ducking target.
  for (int i = 1; i <= 3; ++i)
    level.All_WinMusic.push_back(stand_in_clip("Win_Jingle_" + std::to_string(i), 3));
  level.LevelUp_audio = level.All_WinMusic.front();
  level.Gameover_audio = stand_in_clip("Game_Over", 3);
  level.gogoSound = stand_in_clip("Go_Go", 1);

  for (int i = 1; i <= 4; ++i)
    patch.All_Cut_Sound.push_back(stand_in_clip("Kaipoche_" + std::to_string(i), 1.5f));
  patch.KaipoChe = patch.All_Cut_Sound.front();
  patch.PlayerCut_Audio = stand_in_clip("Player_Cut", 1.5f);
}

}  // namespace

void build_zp_kite_fly(engine::World& world) {
  add_persistent_managers(world);
  kite_fly::Scene scene;
  auto* controller = world.create("PlayArea");
  scene.level = controller->add_component<fight::PlayArea>();
  auto* music = kite_fly::child(world, "Gameplay_Audio", controller);
  auto* player = music->add_component<engine::AudioSource>();
  player->loop = true;
  player->set_volume(1);
  scene.level->Gameplay_Audio = player;

  kite_fly::build_world(world, scene);
  kite_fly::build_player(world, scene);
  kite_fly::build_opponents(world, scene);
  kite_fly::build_interface(world, scene);
  kite_fly::build_cues(world, scene);
  wire_level_data(*scene.level, *scene.patch);
  wire_kite_fly(world, *scene.level);
}

}  // namespace manja::scenes
