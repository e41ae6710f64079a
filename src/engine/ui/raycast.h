#pragma once
// Which interface graphics lie under a screen point: "is the pointer over the UI".
#include <vector>

#include "engine/math.h"

namespace manja::engine {

class Canvas;
class Graphic;

// Shown raycast targets of this canvas containing the point, nearest (drawn last) first.
std::vector<Graphic*> raycast(const Canvas& canvas, Vec2 screen);
bool is_pointer_over(const Canvas& canvas, Vec2 screen);

}  // namespace manja::engine
