#pragma once
// A material: a shader by name, colour properties by name ("_Color") and a main texture.
// Materials are shared between renderers through shared_ptr; a renderer that changes its
// own look first takes a private copy (Renderable::material()).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/texture.h"

namespace manja::engine {

inline constexpr Color kWhite{1, 1, 1, 1};

class Material {
 public:
  explicit Material(std::string name = "Material", std::string shader = "Standard")
      : name_(std::move(name)), shader_(std::move(shader)) {}

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& shader() const { return shader_; }
  void set_shader(std::string s) { shader_ = std::move(s); }

  // A colour never set reads as white, as an untinted material draws.
  Color color(std::string_view property = "_Color") const;
  void set_color(std::string_view property, Color c);
  void set_color(Color c) { set_color("_Color", c); }
  bool has_color(std::string_view property) const;

  const TexturePtr& main_texture() const { return main_texture_; }
  void set_main_texture(TexturePtr t) { main_texture_ = std::move(t); }

 private:
  std::string name_;
  std::string shader_;
  std::map<std::string, Color, std::less<>> colors_;
  TexturePtr main_texture_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace manja::engine
