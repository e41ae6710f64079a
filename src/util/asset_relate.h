#pragma once
// Loading the application's built-in resources, with a log line for a missing one.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/log.h"

namespace manja::Utility::AssetRelate {

// The resource of type T at name; a missing one logs "Resources.Load [ name ] is Null !!".
template <typename T>
std::shared_ptr<const T> ResourcesLoadCheckNull(std::string_view name) {
  auto res = engine::load_resource<T>(name);
  if (!res) engine::debug_log_error("Resources.Load [ " + std::string(name) + " ] is Null !!");
  return res;
}

// The picture at "Sprites/" + name.
engine::TexturePtr ResourcesLoadSprite(std::string_view name);
// Writes each line of the text resource at path to the log, in order; nothing if missing.
void LoadFile(std::string_view path);

}  // namespace manja::Utility::AssetRelate
