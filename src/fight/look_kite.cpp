/*
 * Re-aims every frame, since both ends can move; an empty Look_Obj leaves the rotation alone.
 */
#include "fight/look_kite.h"

namespace manja::fight {

void Look_Kite::Update() {
  if (auto* target = Look_Obj.get()) transform()->look_at(*target);
}

}  // namespace manja::fight
