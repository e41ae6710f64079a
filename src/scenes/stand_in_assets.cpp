/*
 * Looks an asset up by name and, when there is none, makes a simple one and registers it, so later
 * calls with that name share one object.
 */
#include "scenes/stand_in_assets.h"

#include <memory>

#include "engine/assets.h"

namespace manja::scenes {

engine::TexturePtr stand_in_texture(const std::string& name) {
  if (auto t = engine::assets().texture(name)) return t;
  auto t = std::make_shared<engine::Texture>();
  t->name = name;
  t->width = t->height = 64;
  engine::assets().add_texture(t);
  return t;
}

engine::AudioClipPtr stand_in_clip(const std::string& name, float seconds) {
  if (auto c = engine::assets().clip(name)) return c;
  auto c = std::make_shared<engine::AudioClip>();
  c->name = name;
  // Used for a new clip only; a registered one keeps its own length.
  c->length = seconds;
  engine::assets().add_clip(c);
  return c;
}

}  // namespace manja::scenes
