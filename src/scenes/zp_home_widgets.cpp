/*
 * Adds click handlers that show or hide an object, holding it through a Ref that is tested first,
 * so a click does nothing once that reference is empty.
 */
#include "scenes/zp_home_parts.h"

namespace manja::scenes::home_scene {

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
