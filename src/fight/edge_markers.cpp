/*
 * Each frame, Update projects the live, uncut opponents into the view and hands those outside it
 * to place_for, which turns the projected point into a spot and angle on an inset border. Markers
 * are dealt out in spawner order, so one marker may serve different opponents from frame to frame.
 */
#include "fight/edge_markers.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "fight/ai_kite.h"
#include "fight/drow_line.h"

namespace manja::fight {

using engine::Vec2;

EdgeMarkers::Place EdgeMarkers::place_for(float x, float y, bool in_front) {
  Place p;
  const bool inside = in_front && x >= 0 && x <= 1 && y >= 0 && y <= 1;
  if (inside) return p;
  Vec2 d{x - 0.5f, y - 0.5f};
  // Behind the camera the projection is mirrored; the way to turn is the other way.
  if (!in_front) d = -d;
  // A point dead centre behind the camera gives no direction; choosing straight down also avoids
  // dividing by zero below.
  if (glm::length(d) < 1e-6f) d = {0, -1};
  const float reach = 0.5f - kInset;
  // Scales the longer component to the inset border. For (1.5, 0.5), d is (1, 0) and k 0.455, so
  // the marker sits at (0.955, 0.5), turned -90 degrees.
  const float k = reach / std::max(std::fabs(d.x), std::fabs(d.y));
  p.shown = true;
  p.at = Vec2{0.5f, 0.5f} + d * k;
  p.angle = glm::degrees(std::atan2(-d.x, d.y));
  return p;
}

void EdgeMarkers::Update() {
  auto* cam = Cam.get();
  if (cam && !cam->is_active_and_enabled()) cam = nullptr;
  size_t used = 0;
  if (cam)
    for (auto* ai : live_opponents(Spawners)) {
      if (used >= Markers.size()) break;
      if (ai->Cut_AIKite == 1) continue;
      const auto v = cam->viewport_position(ai->transform()->position());
      const Place p = place_for(v.x, v.y, v.in_front);
      if (!p.shown) continue;
      const size_t index = used++;
      auto* marker = Markers[index].get();
      if (!marker) continue;
      marker->set_active(true);
      if (auto* rect = marker->get_component<engine::RectTransform>()) {
        rect->anchor_min = rect->anchor_max = p.at;
        rect->anchored_position = {0, 0};
      }
      marker->transform()->set_local_euler_angles({0, 0, p.angle});
      auto* line = ai->AI_LINE.get();
      auto* draw = line ? line->game_object()->get_component<Drow_Line>() : nullptr;
      auto* fill = index < Marker_Fills.size() ? Marker_Fills[index].get() : nullptr;
      if (fill && draw) {
        const engine::Color c = draw->start_color();
        fill->color = {c.r, c.g, c.b, 0.95f};
      }
    }
  // Hides leftovers from earlier frames; without an active camera, used is 0 and every marker
  // goes.
  for (size_t i = used; i < Markers.size(); ++i)
    if (auto* m = Markers[i].get()) m->set_active(false);
}

}  // namespace manja::fight
