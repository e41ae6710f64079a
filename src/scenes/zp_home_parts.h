#pragma once
// The home scene's builder, split by area: the main panel, settings, the shop, the dialogs
// and the daily bonus with the wheel. Objects are named after the field that refers to them;
// buttons no field refers to after the operation they run, or after what they open or close.
#include <string>

#include "engine/ui/button.h"
#include "engine/world.h"
#include "home/home_screen.h"
#include "home/shareapp_rate_moregame.h"
#include "home/shop_words.h"
#include "scenes/interface_kit.h"

namespace manja::scenes::home_scene {

// What the parts hand each other for wiring.
struct Home {
  ui::Kit& kit;
  home::HomeScreen* screen = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* panel = nullptr;    // HomeScree_Pannel
  engine::GameObject* shop = nullptr;     // Shop_Pannel
  engine::GameObject* openers = nullptr;  // the column of dialog openers down the right
  home::ShareApp_Rate_MoreGame* store = nullptr;
  engine::Button* money_video = nullptr;  // ADS_Admob_Reward_Show, bound by wire_home
  home::ShopWords* words = nullptr;       // the shop's words, which the dialogs' lines take
};

void build_main(Home& home);
void build_settings(Home& home);
void build_shop(Home& home);
void build_dialogs(Home& home);
void build_bonus_and_wheel(Home& home);
// Asked on entering the home screen: over the bonus and the wheel.
void build_rate_prompt(Home& home);

}  // namespace manja::scenes::home_scene
