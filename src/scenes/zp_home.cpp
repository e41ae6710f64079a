/*
 * Assembles the home scene: managers and camera first, then the canvas and controller, then the
 * visible parts, and last the wiring. A Home struct travels through the part builders; its canvas,
 * screen and store are set before the first of them runs.
 */
#include "home/home_screen.h"
#include "home/shareapp_rate_moregame.h"
#include "scenes/interface_kit.h"
#include "scenes/persistent_managers.h"
#include "scenes/scene_basics.h"
#include "scenes/scene_registry.h"
#include "scenes/scene_wiring.h"
#include "scenes/stand_in_assets.h"
#include "scenes/zp_home_parts.h"

namespace manja::scenes {

void build_zp_home(engine::World& world) {
  using namespace ui;
  add_persistent_managers(world);
  add_main_camera(world);
  Kit kit(world);
  home_scene::Home home{kit};
  home.canvas = kit.canvas();
  auto* controller = world.create("HomeScreen");
  home.screen = controller->add_component<home::HomeScreen>();
  home.screen->ClickSound = stand_in_clip("Click_Sound", 0.25f);
  home.screen->Buy_Sound = stand_in_clip("Buy_Sound", 0.6f);
  home.store =
      world.create("ShareApp_Rate_MoreGame")->add_component<home::ShareApp_Rate_MoreGame>();

  home_scene::build_main(home);
  home_scene::build_settings(home);
  home_scene::build_shop(home);
  home_scene::build_dialogs(home);
  home_scene::build_bonus_and_wheel(home);
  home_scene::build_rate_prompt(home);

  add_no_internet_notice(kit, home.canvas);
  // Last, because it reads the face, the wheel canvas and the video button that the builders leave
  // behind; run earlier, it would skip what it finds null.
  wire_home(world, *home.screen, home.money_video);
}

}  // namespace manja::scenes
