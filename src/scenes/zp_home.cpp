#include "home/check_internet_repeat.h"
#include "home/home_screen.h"
#include "home/shareapp_rate_moregame.h"
#include "scenes/persistent_managers.h"
#include "scenes/scene_basics.h"
#include "scenes/scene_registry.h"
#include "scenes/scene_wiring.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes {

void build_zp_home(engine::World& world) {
  add_persistent_managers(world);
  add_main_camera(world);
  home_scene::Home home;
  home.canvas = add_canvas(world);
  auto* controller = world.create("HomeScreen");
  home.screen = controller->add_component<home::HomeScreen>();
  home.screen->ClickSound = stand_in_clip("Click_Sound", 0.25f);
  home.screen->Buy_Sound = stand_in_clip("Buy_Sound", 0.6f);
  home.store =
      world.create("ShareApp_Rate_MoreGame")->add_component<home::ShareApp_Rate_MoreGame>();

  home_scene::build_main(world, home);
  home_scene::build_settings(world, home);
  home_scene::build_shop(world, home);
  home_scene::build_dialogs(world, home);
  home_scene::build_bonus_and_wheel(world, home);

  auto* no_net = home_scene::panel(world, "NoNet_Canvas_Obj", home.canvas, false);
  home_scene::label(world, "NoNet_TXT", no_net, {0, 0}, "NO INTERNET CONNECTION");
  world.create("Check_Internet_Repeat")
      ->add_component<home::Check_Internet_Repeat>()
      ->NoNet_Canvas_Obj = no_net;
  wire_home(world, *home.screen);
}

}  // namespace manja::scenes
