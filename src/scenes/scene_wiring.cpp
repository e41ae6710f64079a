/*
 * Connects a built scene to its ads, eyes and sounds; it reads the controllers' fields, so it has
 * to run after the builders have filled them.
 */
#include "scenes/scene_wiring.h"

#include "engine/log.h"
#include "scenes/ad_buttons.h"
#include "scenes/shop_eyes.h"
#include "scenes/sound_wiring.h"

namespace manja::scenes {

void wire_home(engine::World& world, home::HomeScreen& screen, engine::Button* money_video) {
  auto* ads = add_call_ads_method(world);
  if (money_video)
    wire_money_video(*ads, *money_video);
  else
    engine::debug_log_error("SCENES: the short-wallet dialog has no money-video button");
  // A screen without a face preview simply gets no eyes.
  if (auto* face = screen.Face.get()) add_shop_eyes(world, *face);
  wire_home_sounds(world, screen);
}

void wire_kite_fly(engine::World& world, fight::PlayArea& level) {
  // Called for the object it adds; the returned script is not needed here.
  add_call_ads_method(world);
  wire_kite_fly_sounds(world, level);
}

}  // namespace manja::scenes
