/*
 * Loads built-in sprites by name and writes text resources to the log line by line.
 */
#include "util/asset_relate.h"

namespace manja::Utility::AssetRelate {

engine::TexturePtr ResourcesLoadSprite(std::string_view name) {
  return ResourcesLoadCheckNull<engine::Texture>("Sprites/" + std::string(name));
}

void LoadFile(std::string_view path) {
  const engine::TextAssetPtr file = engine::load_resource<engine::TextAsset>(path);
  if (!file) return;
  std::string_view rest = file->text;
  while (!rest.empty()) {
    // Without a further newline, end is npos and substr takes the whole rest. "a\n\nb" logs three
    // lines, "a\n" only one.
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    engine::debug_log(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace manja::Utility::AssetRelate
