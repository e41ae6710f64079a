/*
 * Start fetches the line renderer and fixes its material and colour once; Update then re-reads
 * both end objects each frame, so the line follows them.
 */
#include "fight/drow_line.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/random.h"

namespace manja::fight {

void Drow_Line::Start() {
  l = game_object()->get_component<engine::LineRenderer>();
  // Reel_Id counts from 1: five colours give 1 to 5, read at index 0 to 4. An empty list leaves c1
  // and c2 unchanged.
  Reel_Id = engine::random().range(1, static_cast<int>(All_Reel_Color.size()) + 1);
  if (Reel_Id >= 1 && !All_Reel_Color.empty()) c1 = c2 = All_Reel_Color[Reel_Id - 1];
  auto* line = MANJA_WIRED(l);
  line->set_materials({std::make_shared<engine::Material>("String", "Sprites/Default")});
  line->start_color = c1;
  line->end_color = c2;
}

void Drow_Line::Update() {
  auto* line = MANJA_WIRED(l);
  line->set_positions({MANJA_WIRED(Start_POS)->transform()->position(),
                       MANJA_WIRED(End_POS)->transform()->position()});
  line->start_width = kStartWidth;
  line->end_width = kEndWidth;
  line->use_world_space = true;
}

}  // namespace manja::fight
