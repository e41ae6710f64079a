#include "fight/kite_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/drawn_bounds.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "fight/ai_kite.h"
#include "fight/fight_room.h"
#include "fight/string_reach.h"

namespace manja::fight {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kDpPerShortSide = 360;
// A kite rolled half over is drawn this share of its upright height at the least.
constexpr float kRolledShare = 0.707f;

float tan_half(float fov_degrees) {
  return std::tan(glm::radians(fov_degrees) * 0.5f);
}

float fov_of_tan_half(float t) {
  return glm::degrees(2 * std::atan(t));
}

float share_of(float rate, float dt) {
  return 1 - std::exp(-rate * dt);
}

float wrap180(float a) {
  a = std::fmod(a + 180, 360);
  return a < 0 ? a + 180 : a - 180;
}

Vec3 forward_of(float yaw, float pitch) {
  const float y = glm::radians(yaw), p = glm::radians(pitch);
  return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
}

engine::Quat look_of(float yaw, float pitch) {
  return engine::look_rotation(forward_of(yaw, pitch), engine::kUp);
}

// A view from `eye` at (yaw, pitch) with half-extents tw, th: where world points land.
struct View {
  View(Vec3 from, float yaw, float pitch, float tan_w, float tan_h)
      : View(from, look_of(yaw, pitch), tan_w, tan_h) {}
  View(Vec3 from, engine::Quat look, float tan_w, float tan_h)
      : eye(from), to_view(glm::inverse(look)), tw(tan_w), th(tan_h) {}
  Vec3 eye;
  engine::Quat to_view;
  float tw, th;
  // Viewport x, y (0..1) and whether in front.
  Vec2 at(Vec3 p, bool& in_front) const {
    const Vec3 local = to_view * (p - eye);
    in_front = local.z > 1e-3f;
    const float z = std::max(local.z, 1e-3f);
    return {local.x / (z * tw) * 0.5f + 0.5f, local.y / (z * th) * 0.5f + 0.5f};
  }
};

struct Box {
  Vec2 min, max;
  Vec2 centre() const { return (min + max) * 0.5f; }
  Vec2 half() const { return (max - min) * 0.5f; }
  // How far out `p` is, in half-extents from the middle (1 on the border).
  float reach(Vec2 p) const {
    const Vec2 d = glm::abs(p - centre()) / glm::max(half(), Vec2{1e-4f, 1e-4f});
    return std::max(d.x, d.y);
  }
  Vec2 clamp(Vec2 p) const { return glm::clamp(p, min, max); }
};

// `outer` with `by` off each side, never past its middle.
Box shrink(const Box& outer, Vec2 by) {
  const Vec2 c = outer.centre(), h = glm::max(outer.half() - by, Vec2{0, 0});
  return {c - h, c + h};
}

}  // namespace

float KiteFraming::base_fov(float aspect) {
  if (aspect >= 1) return kLandscapeFov;
  return std::max(kLandscapeFov, fov_of_tan_half(tan_half(kPortraitHorizontalFov) / aspect));
}

KiteFraming::Aim KiteFraming::aim_at(Vec3 dir, float u, float v, float tan_w, float tan_h) {
  dir = glm::normalize(dir);
  const Vec3 r = glm::normalize(Vec3{(2 * u - 1) * tan_w, (2 * v - 1) * tan_h, 1});
  // Pitch first: the ray's height after turning up by the pitch is the direction's.
  const float rho = std::hypot(r.y, r.z);
  const float phi = std::atan2(r.y, r.z);
  const float pitch = std::asin(std::clamp(dir.y / rho, -1.0f, 1.0f)) - phi;
  // Then yaw: the ray's bearing onto the direction's.
  const float x = r.x, z = r.z * std::cos(pitch) - r.y * std::sin(pitch);
  const float yaw = std::atan2(dir.x, dir.z) - std::atan2(x, z);
  return {wrap180(glm::degrees(yaw)), glm::degrees(pitch)};
}

float KiteFraming::drawn_dp() const {
  auto* cam = Cam.get();
  auto* kite = Kite.get();
  if (!cam || !kite) return 0;
  return cam->viewport_height_of(Kite_Height, kite->position()) * kDpPerShortSide /
         std::min(1.0f, cam->aspect);
}

AI_Kite* KiteFraming::focus() const {
  auto* player = Player.get();
  auto* kite = Kite.get();
  if (!player || !player->StartPOS || !kite) return nullptr;
  const Vec3 hand = player->StartPOS->position();
  AI_Kite* best = nullptr;
  float nearest = 1e30f;
  each_live_opponent(Spawners, [&](AI_Kite* ai) {
    if (ai->Cut_AIKite == 1 || !ai->StartPOS) return;
    const Vec3 at = ai->transform()->position();
    if (StringReach::distance_to_segment(hand, ai->StartPOS->position(), at) > Max_Reach) return;
    const float d = engine::distance(at, kite->position());
    if (d < nearest) nearest = d, best = ai;
  });
  return best;
}

void KiteFraming::Start() {
  auto* cam = Cam.get();
  if (!cam) return;
  const Vec3 f = cam->transform()->forward();
  yaw_ = glm::degrees(std::atan2(f.x, f.z));
  pitch_ = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
  frame(1, 1);
}

void KiteFraming::Update() {
  // A cut kite falls away out of the game; the camera stays on the sky it was cut in.
  if (Kite_Fly::Cut_PlayerKite == 1) return;
  const float dt = engine::time().delta_time;
  frame(share_of(kTurnRate, dt), share_of(kZoomRate, dt));
}

void KiteFraming::frame(float turn_share, float zoom_share) {
  auto* cam = Cam.get();
  auto* kite = Kite.get();
  if (!cam || !kite) return;
  engine::Transform& view = *cam->transform();
  const FightRoom& room = fight_room();
  const float w = static_cast<float>(room.width), h = static_cast<float>(room.height);
  const float aspect = w / h;
  const float short_side = std::min(w, h), dp = room.dp();
  const engine::Rect px = room.inset(3 * dp);
  const Box area{px.min / Vec2{w, h}, px.max / Vec2{w, h}};

  const Vec3 eye = view.position();
  const Vec3 k = kite->position();
  const Vec3 to_kite = k - eye;
  const float depth = std::max(glm::length(to_kite), 0.01f);
  const Vec3 dir_k = to_kite / depth;

  // The view's half-height (as a tangent) at which the upright kite is drawn `pixels` high.
  auto tan_for = [&](float pixels) { return Kite_Height * h / (2 * depth * pixels); };
  const float widest = std::min(tan_half(base_fov(aspect)), tan_for(kMinDp * dp / kRolledShare));
  const float narrowest =
      std::min(widest, std::max(tan_half(kMinFov), tan_for(kMaxShare * short_side * 0.97f)));
  const float want = std::clamp(tan_for(kWantDp * dp), narrowest, widest);
  // The room for the kite's middle: the area less half the kite (as drawn at tangent t).
  auto inner = [&](float t) {
    const float half_v = Kite_Height * 0.5f / (2 * depth * t);
    return shrink(area, {half_v * h / w, half_v});
  };

  Aim ideal{yaw_, pitch_};
  float t_ideal = want;
  if (AI_Kite* opponent = focus()) {
    // Both kites: the middle between them at the middle of the room, as wide as it takes.
    const Vec3 to_o = opponent->transform()->position() - eye;
    const Vec3 mid = glm::normalize(dir_k + glm::normalize(to_o));
    for (int i = 0; i < 4; ++i) {
      const Box in = inner(t_ideal);
      ideal = aim_at(mid, in.centre().x, in.centre().y, t_ideal * aspect, t_ideal);
      ideal.pitch = std::clamp(ideal.pitch, kMinPitch, kMaxPitch);
      const View v{eye, ideal.yaw, ideal.pitch, t_ideal * aspect, t_ideal};
      bool front_k = false, front_o = false;
      const float need = std::max(in.reach(v.at(k, front_k)), in.reach(v.at(eye + to_o, front_o)));
      if ((front_k && front_o && need <= 1) || t_ideal >= widest) break;
      t_ideal = std::min(widest, t_ideal * std::max(need, 1.2f) * 1.05f);
    }
  } else {
    // The kite where it is, unless it drifts out of the middle of the room; with opponents
    // about, the kite sits to the side away from them so the view opens their way.
    const Box in = inner(want);
    const View now{eye, yaw_, pitch_, want * aspect, want};
    bool front = false;
    const Vec2 at = now.at(k, front);
    Vec2 place = in.centre();
    Vec3 away{0, 0, 0};
    each_live_opponent(Spawners, [&](AI_Kite* ai) {
      if (ai->Cut_AIKite == 0) away += glm::normalize(ai->transform()->position() - eye);
    });
    if (glm::length(away) > 1e-3f) {
      bool f = false;
      const Vec2 g = now.at(eye + glm::normalize(away) * depth, f) - in.centre();
      const Vec2 way = f && glm::length(g) > 1e-4f ? glm::normalize(g) : Vec2{0, 0};
      place = in.centre() - way * in.half() * 0.5f;
    }
    const Box calm = shrink(in, in.half() * 0.6f);
    const Box still{place - calm.half(), place + calm.half()};
    if (!front || still.reach(at) > 1)
      ideal = aim_at(dir_k, still.clamp(at).x, still.clamp(at).y, want * aspect, want);
    ideal.pitch = std::clamp(ideal.pitch, kMinPitch, kMaxPitch);
  }

  yaw_ = wrap180(yaw_ + wrap180(ideal.yaw - yaw_) * turn_share);
  pitch_ = std::clamp(pitch_ + (ideal.pitch - pitch_) * turn_share, kMinPitch, kMaxPitch);
  float t = tan_half(std::clamp(cam->field_of_view, kMinFov, 179.0f));
  t = std::clamp(t + (t_ideal - t) * zoom_share, narrowest, widest);

  // Hard limits, whatever the smoothing, on the kite as it is drawn (off the view's axis it
  // is drawn larger): its size, then its place inside the room. The flight keeps it where
  // the pitch limits allow this.
  const float min_px = kMinDp * dp * 1.03f, max_px = kMaxShare * short_side * 0.97f;
  const engine::ShapeBox outline = engine::shape_box(engine::Shape::Kite);
  bool settled = false;  // the view as last set meets every limit
  for (int i = 0; i < 4 && !settled; ++i) {
    const engine::Quat look = look_of(yaw_, pitch_);
    view.set_rotation(look);
    cam->field_of_view = fov_of_tan_half(t);
    const auto drawn = engine::projected_bounds(*cam, *kite, outline, room.width, room.height);
    const View v{eye, look, t * aspect, t};
    bool front = false;
    const Vec2 centre = v.at(k, front);
    if (!drawn || !front) {
      const Aim fix = aim_at(dir_k, area.centre().x, area.centre().y, t * aspect, t);
      yaw_ = fix.yaw, pitch_ = fix.pitch;
      continue;
    }
    const float size = std::max(drawn->size().x, drawn->size().y);
    bool changed = false;
    if (size > max_px || size < min_px) {
      t = std::clamp(t * size / std::clamp(size, min_px, max_px), tan_half(kMinFov),
                     tan_half(kWidestFov));
      changed = true;
    }
    // The shift that brings the drawn kite inside the room (or centres it on a room too small).
    Vec2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
      const float lo = px.min[axis] - drawn->min[axis], hi = px.max[axis] - drawn->max[axis];
      shift[axis] = lo > hi ? (lo + hi) * 0.5f : std::clamp(0.0f, lo, hi);
    }
    if (glm::length(shift) > 0.01f) {
      const Vec2 to = centre + shift / Vec2{w, h};
      const Aim fix = aim_at(dir_k, to.x, to.y, t * aspect, t);
      yaw_ = fix.yaw, pitch_ = fix.pitch;
      changed = true;
    }
    settled = !changed;
  }
  if (settled) return;
  view.set_rotation(look_of(yaw_, pitch_));
  cam->field_of_view = fov_of_tan_half(t);
}

}  // namespace manja::fight
