/*
 * Looks colours up by property name; reading an unset one gives white without storing it, so
 * has_color() still tells set from unset.
 */
#include "engine/material.h"

namespace manja::engine {

Color Material::color(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? kWhite : it->second;
}

void Material::set_color(std::string_view property, Color c) {
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), c);
  else
    it->second = c;
}

bool Material::has_color(std::string_view property) const {
  return colors_.contains(property);
}

}  // namespace manja::engine
