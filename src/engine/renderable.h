#pragma once
// What the mesh, sprite and line renderers share: an enabled flag (a hidden renderer draws
// nothing), a material list and a sorting order. The list holds shared materials; material()
// gives this renderer a private copy of its first one, so tinting one kite tints no other.
#include <vector>

#include "engine/component.h"
#include "engine/material.h"

namespace manja::engine {

class Renderable : public Behaviour {
 public:
  Renderable() = default;
  // A copy shares the materials but not the private instance: it takes its own on first use.
  Renderable(const Renderable& o)
      : Behaviour(o), sorting_order(o.sorting_order), materials_(o.materials_) {}

  const std::vector<MaterialPtr>& materials() const { return materials_; }
  void set_materials(std::vector<MaterialPtr> m);
  // The first material, shared; null when the list is empty.
  MaterialPtr shared_material() const;
  void set_shared_material(MaterialPtr m);
  // The first material as this renderer's own instance (copied once on first use); a
  // renderer without materials gets a fresh default one.
  Material& material();

  int sorting_order = 0;

 private:
  std::vector<MaterialPtr> materials_;
  bool own_first_ = false;
};

}  // namespace manja::engine
