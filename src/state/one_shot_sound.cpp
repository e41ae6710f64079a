/*
 * Plays a clip on a temporary named object whose presence in the world is the only playing state
 * kept.
 */
#include "state/one_shot_sound.h"

#include "engine/audio_source.h"
#include "engine/world.h"

namespace manja::state {

bool one_shot_sound_playing() {
  return !engine::world().find_all(kOneShotObjectName).empty();
}

bool play_one_shot_sound(const engine::AudioClipPtr& clip) {
  if (!clip || one_shot_sound_playing()) return false;
  auto& world = engine::world();
  auto* obj = world.create(kOneShotObjectName);
  auto* source = obj->add_component<engine::AudioSource>();
  source->set_clip(clip);
  source->set_volume(1.0f);
  source->play();
  // The delayed destroy also frees the lock: a 2-second clip drops requests until its object goes.
  world.destroy(obj, clip->length);
  return true;
}

}  // namespace manja::state
