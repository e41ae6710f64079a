/*
 * Stores shared assets in one map per kind, keyed by the name each carries when added;
 * load_resource reads the same maps through assets(). Adding null is ignored, and adding a name
 * again replaces the entry, while whoever holds the earlier pointer keeps that asset alive.
 */
#include "engine/assets.h"

namespace manja::engine {
namespace {

template <typename Map, typename T>
void put(Map& map, T item) {
  if (!item) return;
  std::string key = item->name;
  map[std::move(key)] = std::move(item);
}

template <typename Map>
auto get(const Map& map, std::string_view name) -> typename Map::mapped_type {
  // The maps compare with std::less<>, so a string_view is looked up without building a
  // std::string.
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

void Assets::add_texture(std::shared_ptr<Texture> t) {
  put(textures_, std::move(t));
}
void Assets::add_clip(std::shared_ptr<AudioClip> c) {
  put(clips_, std::move(c));
}
void Assets::add_material(MaterialPtr m) {
  if (m) materials_[m->name()] = std::move(m);
}

TexturePtr Assets::texture(std::string_view name) const {
  return get(textures_, name);
}
AudioClipPtr Assets::clip(std::string_view name) const {
  return get(clips_, name);
}
MaterialPtr Assets::material(std::string_view name) const {
  return get(materials_, name);
}
void Assets::add_text(std::shared_ptr<TextAsset> t) {
  put(texts_, std::move(t));
}
TextAssetPtr Assets::text(std::string_view name) const {
  return get(texts_, name);
}

void Assets::clear() {
  textures_.clear();
  clips_.clear();
  materials_.clear();
  texts_.clear();
}

Assets& assets() {
  // Built on the first call, so code running during static initialisation can use it too.
  static Assets a;
  return a;
}

// Only the types specialised here have a definition; asking for another one fails at link time.
template <>
std::shared_ptr<const Texture> load_resource<Texture>(std::string_view path) {
  return assets().texture(path);
}
template <>
std::shared_ptr<const AudioClip> load_resource<AudioClip>(std::string_view path) {
  return assets().clip(path);
}
template <>
std::shared_ptr<const Material> load_resource<Material>(std::string_view path) {
  return assets().material(path);
}
template <>
std::shared_ptr<const TextAsset> load_resource<TextAsset>(std::string_view path) {
  return assets().text(path);
}

}  // namespace manja::engine
