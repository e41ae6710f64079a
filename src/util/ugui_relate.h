#pragma once
// Whether a screen point lies on the interface (so a touch there is not a touch on the game).
#include <vector>

#include "engine/math.h"

namespace manja::engine {
class Canvas;
class Graphic;
}  // namespace manja::engine

namespace manja::Utility::UGUIRelate {

// Any shown canvas has a raycast target under the current pointer position.
bool IsPointerOverUIObject();
bool IsPointerOverUIObject(const engine::Canvas& canvas, engine::Vec2 screenPosition);
// Hits of that canvas at the point, nearest first; possibly empty.
std::vector<engine::Graphic*> UIRaycast(const engine::Canvas& canvas, engine::Vec2 screenPosition);

}  // namespace manja::Utility::UGUIRelate
