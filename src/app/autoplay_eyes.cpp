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

using engine::Vec2;
using engine::Vec3;

// Points looked at along each string; a stretch between two seen points counts as seen.
constexpr int kSamplesPerString = 48;

bool same_colour(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
}

// The window as a player sees it: its size and the rectangles their thumbs cover.
struct Window {
  const engine::Camera& cam;
  float width, height, aspect;
  std::vector<engine::Rect> controls;  // window pixels, y up

  // Where a world point is seen on screen (viewport units, x times the aspect), if it is.
  std::optional<Vec2> see(Vec3 world) const {
    const auto v = cam.viewport_position(world);
    if (!v.in_front || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) return std::nullopt;
    const Vec2 px{v.x * width, v.y * height};
    for (const auto& r : controls)
      if (r.contains(px)) return std::nullopt;
    return Vec2{v.x * aspect, v.y};
  }
};

SeenString see_string(const Window& w, Vec3 hand, Vec3 kite) {
  SeenString s;
  std::optional<Vec2> last;
  for (int i = 0; i <= kSamplesPerString; ++i) {
    const float t = static_cast<float>(i) / kSamplesPerString;
    const auto p = w.see(hand + (kite - hand) * t);
    if (p && last) {
      // Extend the stretch being seen, or start one.
      if (!s.pieces.empty() && s.pieces.back().b == *last)
        s.pieces.back().b = *p;
      else
        s.pieces.push_back({*last, *p});
    }
    last = p;
  }
  s.kite = w.see(kite);
  return s;
}

}  // namespace

std::optional<Vec2> Sight::own_kite() const {
  if (!has_own) return std::nullopt;
  if (own.kite) return own.kite;
  if (!own.pieces.empty()) return own.pieces.back().b;
  return std::nullopt;
}

Sight look(engine::World& world, engine::Color own_colour) {
  Sight s;
  const auto* cam = engine::Camera::main(world);
  if (!cam) return s;
  const auto& screen = engine::screen();
  const auto frame = engine::lay_out(world, screen);
  Window w{
      *cam, static_cast<float>(screen.width), static_cast<float>(screen.height), cam->aspect, {}};
  for (const auto& hit : frame.hits)
    if (hit.kind == engine::HitKind::Button || hit.kind == engine::HitKind::Slider ||
        hit.kind == engine::HitKind::Joystick)
      w.controls.push_back(hit.rect);
  s.aspect = w.aspect;

  for (const auto* obj : world.objects()) {
    if (obj->is_destroying() || !obj->active_in_hierarchy()) continue;
    if (const auto* line = obj->get_component<engine::LineRenderer>();
        line && line->enabled() && line->position_count() >= 2) {
      const auto& t = *obj->transform();
      auto world_point = [&](size_t i) {
        return line->use_world_space ? line->position(i) : t.transform_point(line->position(i));
      };
      SeenString str = see_string(w, world_point(0), world_point(line->position_count() - 1));
      str.colour = line->start_color;
      str.glowing = line->glow_color.a > 0;
      if (same_colour(str.colour, own_colour)) {
        s.own = str;
        s.has_own = true;
      } else if (str.seen()) {
        s.opponents.push_back(str);
      }
    }
    if (obj->name() == "Opponent_Marker")
      if (const auto* rect = obj->get_component<engine::RectTransform>()) {
        const Vec2 px{rect->anchor_min.x * w.width, rect->anchor_min.y * w.height};
        bool covered = false;
        for (const auto& r : w.controls) covered = covered || r.contains(px);
        if (!covered) s.markers.push_back({rect->anchor_min.x * w.aspect, rect->anchor_min.y});
      }
  }
  // The tap button as drawn: greyed while nothing is to be tapped, in its colour during a fight.
  for (const auto& e : frame.elements)
    if (e.path.ends_with("/Patch_Button") && e.bg)
      s.tap_live = !same_colour(*e.bg, engine::theme().disabled.fill);
  return s;
}

}  // namespace manja::app
