/*
 * Creates the sound manager with its audio players and then has the ad managers added after it.
 * Each player is a child object with one audio source, and the manager reaches it through a field
 * of the same name. Clips come from stand_in_clip, so a player has a clip even when no real one is
 * registered.
 */
#include "scenes/persistent_managers.h"

#include <string>

#include "engine/audio_source.h"
#include "home/sound_manager.h"
#include "scenes/persistent_ads.h"
#include "scenes/stand_in_assets.h"

namespace manja::scenes {

namespace {

// `name` serves both the child object and its clip. `seconds` counts only when no clip of that
// name is registered yet.
engine::AudioSource* player(engine::World& world, engine::GameObject* parent,
                            const std::string& name, float seconds) {
  auto* obj = world.create(name, parent->transform());
  auto* source = obj->add_component<engine::AudioSource>();
  source->set_clip(stand_in_clip(name, seconds));
  return source;
}

void add_sound_manager(engine::World& world) {
  auto* sound = world.create(home::kSoundManagerObjectName);
  auto* manager = sound->add_component<home::Sound_Manager>();
  manager->BG_Sound = player(world, sound, "BG_Sound", 64);
  manager->BT_Sound = player(world, sound, "BT_Sound", 0.2f);
  manager->BT_Sound_2 = player(world, sound, "BT_Sound_2", 0.4f);
  manager->BT_Buy_Sound = player(world, sound, "BT_Buy_Sound", 0.6f);
  manager->BT_SpinWheel = player(world, sound, "BT_SpinWheel", 0.3f);
  manager->LVL_Complete = player(world, sound, "LVL_Complete", 2.5f);
  manager->GAME_OVER = player(world, sound, "GAME_OVER", 2.5f);
  manager->Clock = player(world, sound, "Clock", 1);
  manager->Playarea_BG = player(world, sound, "Playarea_BG", 90);
  // Set for this player alone; the others keep the engine's default.
  manager->Playarea_BG->loop = true;
  // Three clips without players of their own, Playarea_Track_1 to Playarea_Track_3, kept in order:
  // index 0 is track 1.
  for (int i = 1; i <= 3; ++i)
    manager->Playarea_Clip.push_back(stand_in_clip("Playarea_Track_" + std::to_string(i), 90));
  manager->Horn_S = player(world, sound, "Horn_S", 1.2f);
  manager->POINT_Collect_S = player(world, sound, "POINT_Collect_S", 0.5f);
}

}  // namespace

void add_persistent_managers(engine::World& world) {
  add_sound_manager(world);
  add_ad_managers(world);
}

}  // namespace manja::scenes
