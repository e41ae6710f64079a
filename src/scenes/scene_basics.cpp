/*
 * Builds two pieces of a scene: the tagged main camera, and a no-internet strip with the component
 * that follows the connection. The strip goes on the caller's canvas, while the component sits on
 * an object of its own and is given the strip's pointer.
 */
#include "scenes/scene_basics.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "home/check_internet_repeat.h"
#include "scenes/player_texts.h"

namespace manja::scenes {

engine::GameObject* add_main_camera(engine::World& world) {
  auto* cam = world.create("Main Camera");
  cam->set_tag("MainCamera");
  cam->add_component<engine::Camera>();
  return cam;
}

engine::GameObject* add_no_internet_notice(ui::Kit& kit, engine::GameObject* canvas) {
  using namespace ui;
  // A strip across the top: it tells, and leaves the screen usable.
  auto* notice = kit.node("NoNet_Canvas_Obj", canvas,
                          at({kTop, {0, -170}, {1300, 200}}, {kTop, {0, -420}, {1000, 240}}));
  notice->add_component<engine::Panel>()->modal = false;
  kit.icon("NoNet_Icon", notice, at({kLeft, {40, 0}, {120, 120}}), engine::Icon::NoNet);
  // The text starts at 190, clear of the icon, which ends at 40 + 120 = 160. In the first layout
  // it ends at 190 + 1060 = 1250 of the strip's 1300; in the second, at 960 of 1000.
  kit.label({.name = "NoNet_TXT",
             .parent = notice,
             .layout = at({kLeft, {190, 30}, {1060, 80}}, {kLeft, {190, 40}, {770, 80}}),
             .text = texts::kNoInternet,
             .style = engine::Style::Title,
             .size = 50,
             .icon = engine::Icon::None,
             .align = engine::TextAlignment::MiddleLeft});
  kit.label({.name = "NoNet_Hint",
             .parent = notice,
             .layout = at({kLeft, {190, -45}, {1060, 70}}, {kLeft, {190, -50}, {770, 110}}),
             .text = texts::kNoInternetHint,
             .style = engine::Style::Body,
             .size = 40,
             .icon = engine::Icon::None,
             .align = engine::TextAlignment::MiddleLeft});
  notice->set_active(false);
  // Kept outside the strip, which has just been made inactive.
  kit.world()
      .create("Check_Internet_Repeat")
      ->add_component<home::Check_Internet_Repeat>()
      ->NoNet_Canvas_Obj = notice;
  return notice;
}

}  // namespace manja::scenes
