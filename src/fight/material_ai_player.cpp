/*
 * Puts a randomly drawn material in the renderer's first slot at start, keeping its other slots.
 */
#include "fight/material_ai_player.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/renderable.h"

namespace manja::fight {

// Draw 3 gives index 2; draw 0 stays at 0, since one less would be negative.
int flyer_material_index(int drawn) {
  return drawn == 0 ? 0 : drawn - 1;
}

void Material_AI_Player::Start() {
  if (AI_Mat.empty()) return;
  const int drawn = engine::random().range(0, static_cast<int>(AI_Mat.size()));
  auto* renderer = game_object()->get_component<engine::Renderable>();
  mats = renderer->materials();
  const auto& chosen = AI_Mat[flyer_material_index(drawn)];
  // A renderer without materials gains a slot.
  if (mats.empty())
    mats.push_back(chosen);
  else
    mats[0] = chosen;
  renderer->set_materials(mats);
}

}  // namespace manja::fight
