#pragma once
// Named assets: textures, sound clips and materials. Scene builders and the procedural
// asset code register them; scripts look them up by name or resource path. A missing name
// reads as null, never as an error here: callers decide whether that is worth a log line.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio_clip.h"
#include "engine/material.h"
#include "engine/texture.h"

namespace manja::engine {

// A built-in text file, known by its resource path.
struct TextAsset {
  std::string name;
  std::string text;
};
using TextAssetPtr = std::shared_ptr<const TextAsset>;

class Assets {
 public:
  void add_texture(std::shared_ptr<Texture> t);
  void add_clip(std::shared_ptr<AudioClip> c);
  void add_material(MaterialPtr m);
  void add_text(std::shared_ptr<TextAsset> t);

  TexturePtr texture(std::string_view name) const;
  AudioClipPtr clip(std::string_view name) const;
  MaterialPtr material(std::string_view name) const;
  TextAssetPtr text(std::string_view name) const;

  void clear();

 private:
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::map<std::string, MaterialPtr, std::less<>> materials_;
  std::map<std::string, std::shared_ptr<TextAsset>, std::less<>> texts_;
};

// The process-wide registry (assets outlive scenes).
Assets& assets();

// Loads a built-in resource of type T (Texture, AudioClip, Material or TextAsset) by path;
// null when there is none.
template <typename T>
std::shared_ptr<const T> load_resource(std::string_view path);
template <>
std::shared_ptr<const Texture> load_resource<Texture>(std::string_view path);
template <>
std::shared_ptr<const AudioClip> load_resource<AudioClip>(std::string_view path);
template <>
std::shared_ptr<const Material> load_resource<Material>(std::string_view path);
template <>
std::shared_ptr<const TextAsset> load_resource<TextAsset>(std::string_view path);

}  // namespace manja::engine
