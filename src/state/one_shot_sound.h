#pragma once
// A one-shot sound plays a clip on a temporary object named "Sound" that removes itself when
// the clip ends. The name is also the lock: while one plays, further requests are dropped.
#include "engine/audio_clip.h"

namespace manja::state {

inline constexpr const char* kOneShotObjectName = "Sound";

// True when the clip started; false when it is unset or another one-shot is still playing.
bool play_one_shot_sound(const engine::AudioClipPtr& clip);

// Whether a one-shot sound currently holds the lock.
bool one_shot_sound_playing();

}  // namespace manja::state
