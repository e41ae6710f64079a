/*
 * Points markers on the room's edge at uncut opponent kites the player cannot see. Update first
 * gathers a place, angle and scale for each hidden kite, then pushes overlapping places apart, and
 * last writes the results to the marker objects and hides the rest. Without an active camera or a
 * canvas nothing is gathered, so all markers go dark. One index ties Spawners, Markers and
 * Marker_Fills together, so the three lists must keep the same order.
 */
#include "fight/edge_markers.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "fight/ai_kite.h"
#include "fight/drow_line.h"
#include "fight/fight_room.h"

namespace manja::fight {

using engine::Vec2;
using engine::Vec3;

// Linear between the two scales: 0 gives 1.15, 45 gives 0.875, and 90 or more stays at 0.6.
float EdgeMarkers::scale_for(float distance) {
  const float k = std::clamp(distance / kFarDistance, 0.0f, 1.0f);
  return kNearScale + (kFarScale - kNearScale) * k;
}

namespace {

struct Placed {
  size_t index;
  Vec2 at;  // window pixels
  float angle, scale;
};

}  // namespace

void EdgeMarkers::Update() {
  auto* cam = Cam.get();
  if (cam && !cam->is_active_and_enabled()) cam = nullptr;
  auto* canvas = Canvas.get();
  std::vector<Placed> placed;
  if (cam && canvas) {
    const FightRoom& room = fight_room();
    const float w = static_cast<float>(room.width), h = static_cast<float>(room.height);
    // Taken at the largest scale for every marker, so the inset edge leaves room for a near
    // opponent's marker too.
    const float half = kHalfSize * kNearScale * canvas->scale_factor();
    const engine::Rect edge = room.inset(half + 2 * room.dp());
    const Vec2 centre = edge.center(), reach = edge.size() * 0.5f;
    const auto& ct = *cam->transform();
    const engine::Quat to_cam = glm::inverse(ct.rotation());
    // Half the view's height and width at depth 1: a 90 degree field in a 2:1 window gives th = 1
    // and tw = 2.
    const float th = std::tan(glm::radians(cam->field_of_view) * 0.5f), tw = th * w / h;
    for (size_t i = 0; i < Spawners.size() && i < Markers.size(); ++i) {
      auto* spawner = Spawners[i].get();
      auto* ai = spawner ? spawner->kite() : nullptr;
      if (!ai || ai->Cut_AIKite == 1 || ai->game_object()->is_destroying() ||
          !ai->game_object()->active_in_hierarchy())
        continue;
      const Vec3 p = ai->transform()->position();
      const Vec3 local = to_cam * (p - ct.position());
      // At or behind the camera plane the division by z has no useful result, so such a kite
      // counts as unseen.
      if (local.z > 1e-3f) {
        const Vec2 px{(local.x / (local.z * tw) * 0.5f + 0.5f) * w,
                      (local.y / (local.z * th) * 0.5f + 0.5f) * h};
        if (room.area.contains(px)) continue;  // the player sees it
      }
      // The way to turn, in window pixels: continuous all round the camera.
      Vec2 d{local.x / tw * w, local.y / th * h};
      // Straight behind the camera there is no sideways offset to follow; the marker then goes to
      // the bottom edge.
      if (glm::length(d) < 1e-4f) d = {0, -1};
      // The smaller ratio is the side met first: reach (400, 200) and d (800, 100) give k = 0.5,
      // an offset of (400, 50) on the right edge.
      const float k = std::min(reach.x / std::max(std::fabs(d.x), 1e-4f),
                               reach.y / std::max(std::fabs(d.y), 1e-4f));
      auto* kite = Kite.get();
      const float near = kite ? engine::distance(p, kite->position()) : kFarDistance;
      placed.push_back({i, centre + d * k, glm::degrees(std::atan2(-d.x, d.y)), scale_for(near)});
    }
    // Markers that would overlap slide apart along the edge.
    const float gap = 2 * half;
    // A push can cause a new overlap with a third marker, hence several passes; the fixed count
    // bounds the work.
    for (int pass = 0; pass < 4; ++pass)
      for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
          Vec2 between = placed[b].at - placed[a].at;
          const float apart = glm::length(between);
          if (apart >= gap) continue;
          // Markers on the same spot have no direction between them, so they part at right angles
          // to the way they point.
          between = apart > 1e-3f ? between / apart
                                  : Vec2{-std::cos(glm::radians(placed[a].angle)),
                                         -std::sin(glm::radians(placed[a].angle))};
          const Vec2 push = between * ((gap - apart) * 0.5f);
          placed[a].at = glm::clamp(placed[a].at - push, edge.min, edge.max);
          placed[b].at = glm::clamp(placed[b].at + push, edge.min, edge.max);
        }
  }
  std::vector<bool> shown(Markers.size(), false);
  // Entries exist only when the canvas does, so it is used below without a check.
  for (const auto& m : placed) {
    auto* marker = Markers[m.index].get();
    if (!marker) continue;
    shown[m.index] = true;
    marker->set_active(true);
    if (auto* rect = marker->get_component<engine::RectTransform>()) {
      const Vec2 anchor = (m.at - canvas->origin) / glm::max(canvas->screen_size, Vec2{1, 1});
      rect->anchor_min = rect->anchor_max = anchor;
      rect->anchored_position = {0, 0};
    }
    marker->transform()->set_local_euler_angles({0, 0, m.angle});
    marker->transform()->set_local_scale({m.scale, m.scale, 1});
    auto* spawner = Spawners[m.index].get();
    auto* ai = spawner ? spawner->kite() : nullptr;
    auto* line = ai ? ai->AI_LINE.get() : nullptr;
    auto* draw = line ? line->game_object()->get_component<Drow_Line>() : nullptr;
    auto* fill = m.index < Marker_Fills.size() ? Marker_Fills[m.index].get() : nullptr;
    if (fill && draw) {
      // Read every frame, since a replacement opponent may bring a string of another colour.
      const engine::Color c = draw->start_color();
      fill->color = {c.r, c.g, c.b, 0.95f};
    }
  }
  for (size_t i = 0; i < Markers.size(); ++i)
    if (auto* m = Markers[i].get(); m && !shown[i]) m->set_active(false);
}

}  // namespace manja::fight
