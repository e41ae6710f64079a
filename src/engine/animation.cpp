/*
 * Playback is kept as a clip name and a start time with no per-frame update: is_playing and
 * elapsed work out their answers from the game clock when asked.
 */
#include "engine/animation.h"

#include <string>

#include "engine/log.h"
#include "engine/time.h"

namespace manja::engine {

const AnimationClip* Animation::find_clip(std::string_view name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

bool Animation::play(std::string_view name) {
  // An unknown name leaves the clip already playing untouched.
  if (!find_clip(name)) {
    debug_log_warning("ANIMATION: no clip named \"" + std::string(name) + "\"");
    return false;
  }
  current_ = std::string(name);
  started_ = time().time;
  return true;
}

void Animation::stop() {
  current_.clear();
}

bool Animation::is_playing() const {
  const AnimationClip* c = current_.empty() ? nullptr : find_clip(current_);
  if (!c) return false;
  if (game_object() && !is_active_and_enabled()) return false;
  // Running out does not clear current_, so elapsed keeps growing past the length.
  return c->loop || elapsed() < c->length;
}

double Animation::elapsed() const {
  return current_.empty() ? 0 : time().time - started_;
}

}  // namespace manja::engine
