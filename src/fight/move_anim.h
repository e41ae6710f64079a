#pragma once
// Kept on spectator objects; it has no behaviour of its own.
#include "engine/script.h"

namespace manja::fight {

class Move_Anim final : public engine::Script {
  MANJA_SCRIPT(Move_Anim)
};

}  // namespace manja::fight
