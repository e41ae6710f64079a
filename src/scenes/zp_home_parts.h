#pragma once
// The home scene's builder, split by area: the main panel, settings, the shop, the dialogs
// and the daily bonus with the wheel. Objects are named after the field that refers to them;
// buttons no field refers to after the operation they run, or after what they open or close.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_screen.h"
#include "home/shareapp_rate_moregame.h"

namespace manja::scenes::home_scene {

// What the parts hand each other for wiring.
struct Home {
  home::HomeScreen* screen = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* panel = nullptr;  // HomeScree_Pannel
  engine::GameObject* shop = nullptr;   // Shop_Pannel
  home::ShareApp_Rate_MoreGame* store = nullptr;
};

// An interface object with a rectangle, at pos (canvas units) inside its parent.
engine::GameObject* ui(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 pos = {0, 0}, engine::Vec2 size = {160, 60});
engine::Text* label(engine::World& world, const std::string& name, engine::GameObject* parent,
                    engine::Vec2 pos, std::string text = {});
engine::RawImage* picture(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec2 pos, engine::Vec2 size);
engine::Button* button(engine::World& world, const std::string& name, engine::GameObject* parent,
                       engine::Vec2 pos, engine::Vec2 size = {160, 60});
// A hidden panel or dialog that fills its parent.
engine::GameObject* panel(engine::World& world, const std::string& name, engine::GameObject* parent,
                          bool shown);
// Click wiring that shows or hides an object.
void shows_on_click(engine::Button* b, engine::GameObject* target);
void hides_on_click(engine::Button* b, engine::GameObject* target);

void build_main(engine::World& world, Home& home);
void build_settings(engine::World& world, Home& home);
void build_shop(engine::World& world, Home& home);
void build_dialogs(engine::World& world, Home& home);
void build_bonus_and_wheel(engine::World& world, Home& home);

}  // namespace manja::scenes::home_scene
