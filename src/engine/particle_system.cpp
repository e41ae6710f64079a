/*
 * Derives the playback state from the game clock whenever it is asked, so nothing ticks: with
 * duration 1, is_playing() turns false once elapsed() reaches 1.
 */
#include "engine/particle_system.h"

#include "engine/time.h"

namespace manja::engine {

void ParticleSystem::play() {
  playing_ = true;
  started_ = time().time;
}

void ParticleSystem::stop() {
  playing_ = false;
}

bool ParticleSystem::is_playing() const {
  if (!playing_) return false;
  if (game_object() && !is_active_and_enabled()) return false;
  return loop || elapsed() < duration;
}

double ParticleSystem::elapsed() const {
  return playing_ ? time().time - started_ : 0;
}

}  // namespace manja::engine
