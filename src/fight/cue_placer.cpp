#include "fight/cue_placer.h"

#include <algorithm>
#include <cmath>

#include "engine/drawn_bounds.h"
#include "engine/transform.h"
#include "fight/ai_kite.h"
#include "fight/fight_room.h"

namespace manja::fight {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

float overlap(const Rect& a, const Rect& b) {
  const Vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max, b.max);
  return std::max(0.0f, hi.x - lo.x) * std::max(0.0f, hi.y - lo.y);
}

Rect centred(Vec2 c, Vec2 size) {
  return {c - size * 0.5f, c + size * 0.5f};
}

// `r` moved the least to lie inside `bounds` (centred on it when larger).
Rect kept_inside(Rect r, const Rect& bounds) {
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = bounds.min[axis] - r.min[axis], hi = bounds.max[axis] - r.max[axis];
    const float shift = lo > hi ? (lo + hi) * 0.5f : std::clamp(0.0f, lo, hi);
    r.min[axis] += shift, r.max[axis] += shift;
  }
  return r;
}

}  // namespace

Vec3 CuePlacer::crossing(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
  // Closest points of two segments, by the usual clamped solution.
  const Vec3 u = a1 - a0, v = b1 - b0, w = a0 - b0;
  const float a = glm::dot(u, u), b = glm::dot(u, v), c = glm::dot(v, v), d = glm::dot(u, w),
              e = glm::dot(v, w);
  const float den = a * c - b * b;
  float s = den > 1e-6f ? std::clamp((b * e - c * d) / den, 0.0f, 1.0f) : 0;
  float t = c > 1e-6f ? std::clamp((b * s + e) / c, 0.0f, 1.0f) : 0;
  s = a > 1e-6f ? std::clamp((b * t - d) / a, 0.0f, 1.0f) : 0;
  return ((a0 + u * s) + (b0 + v * t)) * 0.5f;
}

Rect CuePlacer::place(const Rect& base, const std::vector<Vec2>& candidates,
                      const std::vector<Avoid>& avoid, const Rect& bounds) {
  Rect best = base;
  float least_clear = 1e30f, least = 1e30f;
  for (const Vec2& c : candidates) {
    const Rect r = kept_inside(centred(c, base.size()), bounds);
    // Both sums only grow: a place is dropped as soon as it cannot beat the best so far.
    float clear = 0, covered = 0;
    bool beaten = false;
    for (const auto& a : avoid) {
      const float o = overlap(r, a.rect);
      if (o <= 0) continue;
      covered += o * a.weight;
      if (a.keep_clear) clear += o;
      if (clear > least_clear || (clear == least_clear && covered >= least)) {
        beaten = true;
        break;
      }
    }
    if (beaten) continue;
    if (covered <= 0) return r;
    least_clear = clear, least = covered, best = r;
  }
  return best;
}

void CuePlacer::Update() {
  auto* cam = Cam.get();
  auto* canvas = Canvas.get();
  if (!cam || !canvas) return;
  const FightRoom& room = fight_room();
  // Most frames show no cue: nothing to place, so no kite is projected for one.
  if (std::none_of(Cues.begin(), Cues.end(), [&](const auto& ref) {
        auto* cue = ref.get();
        return cue && cue->active_in_hierarchy() && room.overlay(cue->handle());
      }))
    return;
  const float pad = 6 * room.dp();
  const float scale = canvas->scale_factor();
  const Rect window{{0, 0}, {static_cast<float>(room.width), static_cast<float>(room.height)}};

  // What a cue must leave clear: the kite as drawn, and the strings' crossing in a fight.
  // A control the player is to press (the tap button a cue points at) is worse to cover than
  // an opponent's kite; a text over a label leaves neither readable, as bad as over another
  // cue; the rest of the interface costs least.
  constexpr float kKite = 20, kControl = 10, kCue = 5, kLabel = 5, kInterface = 1;
  std::vector<Avoid> avoid;
  auto* player = Player.get();
  if (player && Kite_Fly::Cut_PlayerKite == 0) {
    if (auto r = engine::projected_bounds(*cam, *player->transform(),
                                          engine::shape_box(engine::Shape::Kite), room.width,
                                          room.height))
      avoid.push_back({{r->min - Vec2{pad, pad}, r->max + Vec2{pad, pad}}, kKite, true});
    auto* patch = Patch.get();
    auto* ai = patch ? patch->AI_Script.get() : nullptr;
    if (Kite_Fly::Kite_Patch == 1 && ai && ai->StartPOS && player->StartPOS) {
      const Vec3 x = crossing(player->StartPOS->position(), player->transform()->position(),
                              ai->StartPOS->position(), ai->transform()->position());
      const auto v = cam->viewport_position(x);
      if (v.in_front) {
        const Vec2 at{v.x * static_cast<float>(room.width), v.y * static_cast<float>(room.height)};
        const float r = 28 * room.dp();
        avoid.push_back({{at - Vec2{r, r}, at + Vec2{r, r}}, kKite, true});
      }
    }
  }
  each_live_opponent(Spawners, [&](AI_Kite* ai) {
    if (ai->Cut_AIKite == 0)
      if (auto r = engine::projected_bounds(*cam, *ai->transform(),
                                            engine::shape_box(engine::Shape::Kite), room.width,
                                            room.height))
        avoid.push_back({{r->min - Vec2{pad, pad}, r->max + Vec2{pad, pad}}, kCue});
  });
  for (const auto& r : room.covers) avoid.push_back({r, kInterface});
  for (const auto& r : room.controls) avoid.push_back({r, kControl});
  for (const auto& r : room.labels) avoid.push_back({r, kLabel});

  for (auto& ref : Cues) {
    auto* cue = ref.get();
    if (!cue || !cue->active_in_hierarchy()) continue;
    const FightRoom::Overlay* laid = room.overlay(cue->handle());
    if (!laid) continue;
    const Vec2 then{laid->moved.x * scale, laid->moved.y * scale};
    const Rect base{laid->rect.min - then, laid->rect.max - then};
    const Vec3 moved = cue->transform()->local_position();
    const Vec2 shift{moved.x * scale, moved.y * scale};
    const Rect now{base.min + shift, base.max + shift};
    const Vec2 half = base.size() * 0.5f;
    // Where it is (kept while clear), where it was built, then the rows nearest that: the
    // room's, and those flush above and below the kite, the crossing and the cues placed
    // already (the gap between two of them may be just a cue high, off the room's steps).
    std::vector<Vec2> candidates = {now.center(), base.center()};
    std::vector<float> rows;
    const float step = std::max(base.size().y * 0.5f, 1.0f);
    for (float y = room.area.min.y + half.y; y <= room.area.max.y - half.y; y += step)
      rows.push_back(y);
    for (const auto& a : avoid)
      if (a.weight >= kCue)
        rows.push_back(a.rect.max.y + half.y), rows.push_back(a.rect.min.y - half.y);
    std::stable_sort(rows.begin(), rows.end(), [&](float a, float b) {
      return std::fabs(a - base.center().y) < std::fabs(b - base.center().y);
    });
    // In each, centred where it was built first, then flush with either side of the room
    // and of the window: a wide cue may find its clear place beside the kites.
    const float xs[] = {base.center().x, room.area.min.x + half.x, room.area.max.x - half.x, half.x,
                        window.max.x - half.x};
    for (float x : xs)
      for (float y : rows) candidates.push_back({x, y});
    const Rect at = place(base, candidates, avoid, window);
    const Vec2 to = (at.center() - base.center()) / scale;
    cue->transform()->set_local_position({to.x, to.y, 0});
    avoid.push_back({at, kCue});  // the next cue keeps clear of this one
  }
}

}  // namespace manja::fight
