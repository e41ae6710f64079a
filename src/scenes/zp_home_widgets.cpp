#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

engine::GameObject* ui(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 pos, engine::Vec2 size) {
  auto* obj = world.create(name, parent ? parent->transform() : nullptr);
  auto* rect = obj->add_component<engine::RectTransform>();
  rect->anchored_position = pos;
  rect->size_delta = size;
  return obj;
}

engine::Text* label(engine::World& world, const std::string& name, engine::GameObject* parent,
                    engine::Vec2 pos, std::string text) {
  auto* t = ui(world, name, parent, pos, {240, 50})->add_component<engine::Text>();
  t->set_text(std::move(text));
  t->font_size = 32;
  t->raycast_target = false;
  return t;
}

engine::RawImage* picture(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec2 pos, engine::Vec2 size) {
  auto* p = ui(world, name, parent, pos, size)->add_component<engine::RawImage>();
  p->raycast_target = false;
  return p;
}

engine::Button* button(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 pos, engine::Vec2 size) {
  auto* obj = ui(world, name, parent, pos, size);
  obj->add_component<engine::Image>();
  return obj->add_component<engine::Button>();
}

engine::GameObject* panel(engine::World& world, const std::string& name, engine::GameObject* parent,
                          bool shown) {
  auto* obj = ui(world, name, parent);
  obj->get_component<engine::RectTransform>()->stretch_to_parent();
  obj->set_active(shown);
  return obj;
}

void shows_on_click(engine::Button* b, engine::GameObject* target) {
  engine::Ref<engine::GameObject> ref = target;
  b->on_click.add([ref] {
    if (ref) ref->set_active(true);
  });
}

void hides_on_click(engine::Button* b, engine::GameObject* target) {
  engine::Ref<engine::GameObject> ref = target;
  b->on_click.add([ref] {
    if (ref) ref->set_active(false);
  });
}

}  // namespace manja::scenes::home_scene
