#include "scenes/scene_basics.h"

#include "engine/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace manja::scenes {

engine::GameObject* add_main_camera(engine::World& world) {
  auto* cam = world.create("Main Camera");
  cam->set_tag("MainCamera");
  cam->add_component<engine::Camera>();
  return cam;
}

engine::GameObject* add_canvas(engine::World& world) {
  auto* canvas = world.create("Canvas");
  canvas->add_component<engine::Canvas>();
  canvas->add_component<engine::RectTransform>();
  return canvas;
}

}  // namespace manja::scenes
