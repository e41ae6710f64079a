/*
 * Builds a hidden red strip with a caption on a canvas of its own, then hands that canvas to a
 * Check_Internet_Repeat helper.
 */
#include "scenes/no_internet_notice.h"

#include "engine/ui/image.h"
#include "home/check_internet_repeat.h"
#include "scenes/overlay_widgets.h"

namespace manja::scenes {

namespace {
// Over the level's interface, under the ads.
constexpr int kNoticeOrder = 50;
}  // namespace

void add_no_internet_notice(engine::World& world) {
  auto* notice = overlay::canvas(world, "NoNet_Canvas_Obj", kNoticeOrder);
  // Centred 190 below the top edge, so a height of 90 covers 145 to 235 units down.
  auto* strip = overlay::rect(world, "NoNet_Strip", notice, {0.5f, 1}, {0, -190}, {900, 90});
  auto* backdrop = strip->add_component<engine::Image>();
  backdrop->color = {0.55f, 0.08f, 0.08f, 0.9f};
  backdrop->raycast_target = false;
  overlay::caption(world, "NoNet_TXT", strip, "No internet connection", 40);
  // Hidden before the helper gets it, so it cannot flash up at the start.
  notice->set_active(false);
  world.create("Check_Internet_Repeat")
      ->add_component<home::Check_Internet_Repeat>()
      ->NoNet_Canvas_Obj = notice;
}

}  // namespace manja::scenes
