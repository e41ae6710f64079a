/*
 * Answers whether a screen point hits the interface, either across the world's canvases or on one
 * given canvas, by passing the point to the engine's raycast functions.
 */
#include "util/ugui_relate.h"

#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "engine/world.h"

namespace manja::Utility::UGUIRelate {

bool IsPointerOverUIObject() {
  // Read once, so that the canvases are tested against the same point; the first hit ends the
  // search.
  const engine::Vec2 pointer = engine::input().pointer_position();
  for (const engine::Canvas* canvas : engine::world().find_objects_of_type<engine::Canvas>())
    if (engine::is_pointer_over(*canvas, pointer)) return true;
  return false;
}

bool IsPointerOverUIObject(const engine::Canvas& canvas, engine::Vec2 screenPosition) {
  return engine::is_pointer_over(canvas, screenPosition);
}

std::vector<engine::Graphic*> UIRaycast(const engine::Canvas& canvas, engine::Vec2 screenPosition) {
  return engine::raycast(canvas, screenPosition);
}

}  // namespace manja::Utility::UGUIRelate
