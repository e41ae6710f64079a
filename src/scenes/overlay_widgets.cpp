/*
 * Creates small interface objects straight in the engine's world, with their components attached
 * and their place set. canvas makes a root to hang others from, rect places an object of fixed
 * size, and button is a rect with an image and a caption on top. Each function returns the new
 * object or component so the caller can wire it further.
 */
#include "scenes/overlay_widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace manja::scenes::overlay {

engine::GameObject* canvas(engine::World& world, const std::string& name, int sort_order) {
  auto* root = world.create(name);
  root->add_component<engine::Canvas>()->sort_order = sort_order;
  root->add_component<engine::RectTransform>();
  return root;
}

engine::GameObject* rect(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
  auto* obj = world.create(name, parent->transform());
  auto* r = obj->add_component<engine::RectTransform>();
  // Both anchors on one point, so the object does not stretch with its parent and `size` is its
  // own width and height.
  r->anchor_min = r->anchor_max = anchor;
  r->anchored_position = pos;
  r->size_delta = size;
  return obj;
}

engine::Text* caption(engine::World& world, const std::string& name, engine::GameObject* parent,
                      const std::string& text, int font_size) {
  auto* obj = world.create(name, parent->transform());
  obj->add_component<engine::RectTransform>()->stretch_to_parent();
  auto* t = obj->add_component<engine::Text>();
  t->set_text(text);
  t->font_size = font_size;
  // The label covers its whole parent, so on a button it would otherwise take the taps.
  t->raycast_target = false;
  return t;
}

engine::Button* button(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                       const std::string& text) {
  auto* obj = rect(world, name, parent, anchor, pos, size);
  obj->add_component<engine::Image>();
  auto* b = obj->add_component<engine::Button>();
  // The suffix keeps the two objects apart by name: "BT_RateUS" gets a child "BT_RateUS_TXT".
  caption(world, name + "_TXT", obj, text, 34);
  return b;
}

}  // namespace manja::scenes::overlay
