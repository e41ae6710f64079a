/*
 * Switches the first material between shared and private: material() clones it once, and either
 * setter drops the private mark, so the next material() call clones again.
 */
#include "engine/renderable.h"

namespace manja::engine {

void Renderable::set_materials(std::vector<MaterialPtr> m) {
  materials_ = std::move(m);
  own_first_ = false;
}

MaterialPtr Renderable::shared_material() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderable::set_shared_material(MaterialPtr m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_.front() = std::move(m);
  own_first_ = false;
}

Material& Renderable::material() {
  if (materials_.empty() || !materials_.front()) {
    // A fresh material needs no clone. The setter clears own_first_, so the mark must be set
    // afterwards.
    set_shared_material(std::make_shared<Material>());
  } else if (!own_first_) {
    auto copy = std::make_shared<Material>(*materials_.front());
    copy->set_name(copy->name() + " (Instance)");
    materials_.front() = std::move(copy);
  }
  own_first_ = true;
  return *materials_.front();
}

}  // namespace manja::engine
