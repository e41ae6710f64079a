#pragma once
// Animated eyes on the shop's face preview, as the gameplay kites wear them: they follow
// the reel on view in the shop.
#include "engine/ui/raw_image.h"
#include "engine/world.h"

namespace manja::scenes {

// "Eyes" over the whole of `face` (eye frames share the face's square).
void add_shop_eyes(engine::World& world, engine::RawImage& face);

}  // namespace manja::scenes
