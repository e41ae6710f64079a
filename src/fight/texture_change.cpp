#include "fight/texture_change.h"

#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/renderable.h"
#include "state/pref_keys.h"

namespace manja::fight {

int opponent_kite_choice(int drawn, int selected, int count) {
  if (drawn != selected) return drawn;
  return drawn < count - 3 ? drawn + 1 : drawn - 1;
}

void Texture_Change::Start() {
  if (Kite_Mat.empty()) return;
  const int count = static_cast<int>(Kite_Mat.size());
  const int drawn = engine::random().range(1, count);
  int kite = engine::prefs().get_int(state::kSelectedKite);
  if (!PlayerKite) kite = opponent_kite_choice(drawn, kite, count);
  // Kite 0 (a save never set up) wears the first kite, and so does any number the table
  // does not hold.
  const int index = kite >= 1 && kite <= count ? kite - 1 : 0;

  auto* renderer = game_object()->get_component<engine::Renderable>();
  mats = renderer->materials();
  if (mats.empty())
    mats.push_back(Kite_Mat[index]);
  else
    mats[0] = Kite_Mat[index];
  renderer->set_materials(mats);
}

}  // namespace manja::fight
