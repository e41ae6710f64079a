/*
 * Switches on one random member of each spectator group at start; it hides none, so the others
 * keep the state the scene gave them.
 */
#include "fight/manage_charcter_anim.h"

#include "engine/random.h"

namespace manja::fight {

namespace {
void show_one(const std::vector<engine::Ref<engine::GameObject>>& group) {
  // An empty group has no index to draw.
  if (group.empty()) return;
  if (auto* chosen = group[engine::random().range(0, static_cast<int>(group.size()))].get())
    chosen->set_active(true);
}
}  // namespace

void Manage_Charcter_Anim::Start() {
  show_one(Char_Clap);
  show_one(Char_HandUp);
}

}  // namespace manja::fight
