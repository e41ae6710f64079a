/*
 * Draws one tint at start and writes it to the material's _Color; white fills two of the nine
 * slots, so it comes up twice as often.
 */
#include "fight/manage_color.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/renderable.h"

namespace manja::fight {

void Manage_Color::Start() {
  const int draw = engine::random().range(0, static_cast<int>(kTints.size()));
  game_object()->get_component<engine::Renderable>()->material().set_color("_Color", kTints[draw]);
}

}  // namespace manja::fight
