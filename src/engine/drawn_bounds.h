#pragma once
// Where an object is drawn in the window, in pixels from the bottom-left corner (y up): an
// interface object by its laid-out rectangle and those of its parts, a 3D shape by its
// outline projected through the main camera (clipped at the near plane, cut to the window).
// Nothing when no part of it is on screen. The same projection as the renderer's, so it
// holds without a GPU.
#include <optional>

#include "engine/camera.h"
#include "engine/scenery.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace manja::engine {

class GameObject;
class World;

// The window rectangle covered by a box of `transform`'s local space as `cam` sees it, for
// a window of `width` x `height` pixels.
std::optional<Rect> projected_bounds(const Camera& cam, const Transform& transform,
                                     const ShapeBox& box, int width, int height);

std::optional<Rect> drawn_bounds(World& world, const GameObject& obj, const Screen& screen);

}  // namespace manja::engine
