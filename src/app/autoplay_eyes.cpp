/*
 * Condenses one moment of the world into a Sight for the novice to play from. One walk over the
 * active objects gathers strings, sorted by colour into the player's own and opponents', and edge
 * markers. The interface is then laid out to read the tap button's colour. Nothing is kept between
 * calls, so each Sight stands alone.
 */
#include "app/autoplay_eyes.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"

namespace manja::app {

namespace {

bool same_colour(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
}

}  // namespace

Sight look(engine::World& world, engine::Color own_colour) {
  Sight s;
  const auto* cam = engine::Camera::main(world);
  // Without a camera the default Sight goes back, with no own string, and the novice stops
  // steering.
  if (!cam) return s;
  s.aspect = cam->aspect;
  // Can only clear the flag, so it must start true and ends true only if both string ends are in
  // front.
  auto seen = [&](engine::Vec3 p, bool& front) {
    const auto v = cam->viewport_position(p);
    front = front && v.in_front;
    return engine::Vec2{v.x * s.aspect, v.y};
  };
  for (const auto* obj : world.objects()) {
    if (obj->is_destroying() || !obj->active_in_hierarchy()) continue;
    if (const auto* line = obj->get_component<engine::LineRenderer>();
        line && line->enabled() && line->position_count() >= 2) {
      const auto& t = *obj->transform();
      auto world_point = [&](size_t i) {
        return line->use_world_space ? line->position(i) : t.transform_point(line->position(i));
      };
      SeenString str;
      str.in_front = true;
      str.hand = seen(world_point(0), str.in_front);
      str.kite = seen(world_point(line->position_count() - 1), str.in_front);
      str.colour = line->start_color;
      str.glowing = line->glow_color.a > 0;
      if (same_colour(str.colour, own_colour)) {
        s.own = str;
        s.has_own = true;
      } else {
        s.opponents.push_back(str);
      }
    }
    // Anchors are fractions, so x is stretched like the string points: 0.5 at aspect 2 becomes 1.
    if (obj->name() == "Opponent_Marker")
      if (const auto* rect = obj->get_component<engine::RectTransform>())
        s.markers.push_back({rect->anchor_min.x * s.aspect, rect->anchor_min.y});
  }
  // The tap button as drawn: greyed while nothing is to be tapped, in its colour during a fight.
  const auto frame = engine::lay_out(world, engine::screen());
  for (const auto& e : frame.elements)
    if (e.path.ends_with("/Patch_Button") && e.bg)
      s.tap_live = !same_colour(*e.bg, engine::theme().disabled.fill);
  return s;
}

}  // namespace manja::app
