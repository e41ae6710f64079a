#include "fight/kite_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"
#include "fight/kite_fly.h"

namespace manja::fight {

using engine::Vec3;

namespace {

constexpr float kDpPerShortSide = 360;

float tan_half(float fov_degrees) {
  return std::tan(glm::radians(fov_degrees) * 0.5f);
}

float fov_of_tan_half(float t) {
  return glm::degrees(2 * std::atan(t));
}

float share_of(float rate, float dt) {
  return 1 - std::exp(-rate * dt);
}

}  // namespace

float KiteFraming::base_fov(float aspect) {
  if (aspect >= 1) return kLandscapeFov;
  return std::max(kLandscapeFov, fov_of_tan_half(tan_half(kPortraitHorizontalFov) / aspect));
}

float KiteFraming::fov_for_size(float height, float distance, float dp, float aspect) {
  // dp = share of the view's height x 360 / (the shorter side's share of the height).
  const float shorter = std::min(1.0f, aspect);
  return fov_of_tan_half(height * kDpPerShortSide / (2 * std::max(distance, 0.01f) * dp * shorter));
}

engine::Camera* KiteFraming::camera() {
  if (!camera_) camera_ = game_object()->get_component<engine::Camera>();
  return camera_.get();
}

float KiteFraming::drawn_dp() const {
  auto* cam = camera_.get();
  auto* kite = Kite.get();
  if (!cam || !kite) return 0;
  return cam->viewport_height_of(Kite_Height, kite->position()) * kDpPerShortSide /
         std::min(1.0f, cam->aspect);
}

void KiteFraming::Start() {
  frame(1, 1);
}

void KiteFraming::Update() {
  // A cut kite falls away out of the game; the camera stays on the sky it was cut in.
  if (Kite_Fly::Cut_PlayerKite == 1) return;
  const float dt = engine::time().delta_time;
  frame(share_of(kTurnRate, dt), share_of(kZoomRate, dt));
}

void KiteFraming::frame(float turn_share, float zoom_share) {
  auto* cam = camera();
  auto* kite = Kite.get();
  if (!cam || !kite) return;
  const float distance = engine::distance(kite->position(), transform()->position());
  const float widest = base_fov(cam->aspect);
  const float want =
      std::clamp(fov_for_size(Kite_Height, distance, kWantDp, cam->aspect), kMinFov, widest);
  float fov = cam->field_of_view + (want - cam->field_of_view) * zoom_share;
  fov = std::min(fov, fov_for_size(Kite_Height, distance, kMinDp, cam->aspect));
  cam->field_of_view = std::clamp(fov, kMinFov, widest);

  turn(turn_share, kDeadZone);
  // The approximate turn converges in a few steps; these only act when the kite is past the
  // hard limit.
  for (int i = 0; i < 3; ++i) turn(1, kHardLimit);
}

// Turns a share of the way needed to bring the kite within `limit` of the view's centre.
void KiteFraming::turn(float share, float limit) {
  auto* cam = camera();
  auto* t = transform();
  const Vec3 to_kite = MANJA_WIRED(Kite)->position() - t->position();
  if (glm::length(to_kite) < 1e-4f) return;
  const Vec3 local = glm::inverse(t->rotation()) * glm::normalize(to_kite);
  Vec3 forward;
  if (local.z < 0.05f) {
    // Beside or behind the camera: no view offset means anything; face it straight away.
    forward = glm::normalize(to_kite);
  } else {
    const float th = tan_half(cam->field_of_view), tw = th * cam->aspect;
    const float vx = local.x / local.z / tw * 0.5f, vy = local.y / local.z / th * 0.5f;
    const float tx = std::clamp(vx, -limit, limit), ty = std::clamp(vy, -limit, limit);
    if (tx == vx && ty == vy) return;
    const float yaw = glm::degrees(std::atan(2 * vx * tw) - std::atan(2 * tx * tw)) * share;
    const float pitch = glm::degrees(std::atan(2 * vy * th) - std::atan(2 * ty * th)) * share;
    const engine::Quat turned = t->rotation() * engine::angle_axis(yaw, engine::kUp) *
                                engine::angle_axis(-pitch, engine::kRight);
    forward = turned * engine::kForward;
  }
  // Level, and never quite straight up or down, where the horizon has no direction.
  const float max_y = std::sin(glm::radians(kMaxPitch));
  if (std::fabs(forward.y) > max_y) {
    // Over the top, face the way the kite is: past the zenith that is a half turn.
    Vec3 flat{to_kite.x, 0, to_kite.z};
    if (glm::length(flat) < 1e-3f * glm::length(to_kite)) flat = Vec3{forward.x, 0, forward.z};
    flat = glm::length(flat) < 1e-4f ? engine::kForward : glm::normalize(flat);
    forward = flat * std::sqrt(1 - max_y * max_y) + Vec3{0, std::copysign(max_y, forward.y), 0};
  }
  t->set_rotation(engine::look_rotation(forward, engine::kUp));
}

}  // namespace manja::fight
