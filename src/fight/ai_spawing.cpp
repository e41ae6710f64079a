#include "fight/ai_spawing.h"

#include "engine/random.h"
#include "engine/world.h"
#include "fight/play_area.h"

namespace manja::fight {

void AI_Spawing::Start() {
  start_routine(Join_After_Cuts > 0 ? Join() : First_Spawn());
}

engine::Routine AI_Spawing::Join() {
  while (PlayArea::Cut_Kites < static_cast<float>(Join_After_Cuts)) {
    if (PlayArea::IS_Comp_Fail) co_return;
    co_await engine::next_frame();
  }
  start_routine(First_Spawn());
}

void AI_Spawing::spawn() {
  auto* copy = engine::world().instantiate(*Opponent_Template, transform()->position(),
                                           transform()->rotation());
  copy->set_name(kCopyName);
  // The template is kept hidden in the scene; its copies fly.
  copy->set_active(true);
  clone_TEMP = copy;
  kite_ = copy->get_component_in_children<AI_Kite>();
}

engine::Routine AI_Spawing::First_Spawn() {
  co_await engine::seconds(engine::random().range(1, 11) * 0.1f);
  spawn();
  start_routine(Respawn());
}

engine::Routine AI_Spawing::Respawn() {
  while (!PlayArea::IS_Comp_Fail) {
    co_await engine::seconds(static_cast<float>(engine::random().range(10, 15)));
    // The level may have finished during the wait; a finished level gets no new opponents.
    if (PlayArea::IS_Comp_Fail) co_return;
    if (!clone_TEMP) spawn();
  }
}

}  // namespace manja::fight
