#pragma once
// Assets by name for the home and loading scenes: the one the asset code registered, else a
// plain stand-in registered under that name, so every scene field is wired either way.
#include <string>

#include "engine/audio_clip.h"
#include "engine/texture.h"

namespace manja::scenes {

engine::TexturePtr stand_in_texture(const std::string& name);
engine::AudioClipPtr stand_in_clip(const std::string& name, float seconds);

}  // namespace manja::scenes
