#include "home/sound_cue.h"

#include "home/sound_manager.h"

namespace manja::home {

void Sound_Cue::OnEnable() {
  if (When)
    looking = false;
  else
    Sound_Manager::play_on_live(Operation);
}

void Sound_Cue::Update() {
  if (!When) return;
  const int64_t now = When();
  // The first frame shown only looks: what the scene's start wrote (the first run's
  // wallet) is no event.
  if (looking && now > seen) Sound_Manager::play_on_live(Operation);
  seen = now;
  looking = true;
}

}  // namespace manja::home
