/*
 * Writes a draw order onto a sprite renderer; a null one is logged and the call ends there.
 */
#include "util/sprite_relate.h"

#include "engine/log.h"
#include "engine/sprite_renderer.h"

namespace manja::Utility::SpriteRelate {

void SetDepth(engine::SpriteRenderer* sprite, int depth) {
  if (!sprite) {
    engine::debug_log_error("SpriteRenderer is Null!!");
    return;
  }
  sprite->sorting_order = depth;
}

}  // namespace manja::Utility::SpriteRelate
