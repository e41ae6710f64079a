#pragma once
// Something drawn on a canvas: text, image or picture. Only shown graphics with
// raycast_target set block the pointer.
#include "engine/component.h"
#include "engine/math.h"

namespace manja::engine {

class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycast_target = true;
};

}  // namespace manja::engine
