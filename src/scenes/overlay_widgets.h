#pragma once
// A few widgets for interface pieces that sit over a scene's own interface on a canvas of
// their own (the no-internet notice, the ads test panel) or join one of its dialogs (the
// gameplay rate button). Captions are the player-facing words given here.
#include <string>

#include "engine/math.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace manja::scenes::overlay {

// A root canvas drawn above the scene's own (order 0) and below the ads (100).
engine::GameObject* canvas(engine::World& world, const std::string& name, int sort_order);
// An interface object anchored at `anchor` of its parent, its centre `pos` from there.
engine::GameObject* rect(engine::World& world, const std::string& name, engine::GameObject* parent,
                         engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
// A label filling its parent; it does not take the pointer.
engine::Text* caption(engine::World& world, const std::string& name, engine::GameObject* parent,
                      const std::string& text, int font_size);
// A button with its caption on it.
engine::Button* button(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                       const std::string& text);

}  // namespace manja::scenes::overlay
