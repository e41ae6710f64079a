#pragma once
// Sprite draw order.
namespace manja::engine {
class SpriteRenderer;
}

namespace manja::Utility::SpriteRelate {

// Sets the sorting order within the sprite's layer; a null sprite logs "SpriteRenderer is Null!!".
void SetDepth(engine::SpriteRenderer* sprite, int depth);

}  // namespace manja::Utility::SpriteRelate
