#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace manja::engine {

namespace {
constexpr float kEpsilon = 1e-6f;
// Read-back values this close to a full turn are a turn; avoids 359.99997 for 0.
constexpr float kFullTurnSnap = 1e-4f;
}  // namespace

Quat quat_identity() {
  return Quat{1, 0, 0, 0};
}

Quat angle_axis(float degrees, Vec3 axis) {
  float len = glm::length(axis);
  if (len < kEpsilon || !std::isfinite(len)) return quat_identity();
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat quat_from_euler(Vec3 d) {
  return angle_axis(d.y, kUp) * angle_axis(d.x, kRight) * angle_axis(d.z, kForward);
}

float normalize_angle(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f - kFullTurnSnap || a < kFullTurnSnap) a = 0;
  return a;
}

Vec3 euler_from_quat(Quat q) {
  // Most objects are not turned at all (every interface object): what the trigonometry below
  // gives for them, without it.
  if (q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0) return {0, 0, 0};
  q = glm::normalize(q);
  glm::mat3 m = glm::mat3_cast(q);  // m[col][row]
  // R = Ry * Rx * Rz: row 1, column 2 is -sin(x).
  float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    z = 0;
    y = sx > 0 ? std::atan2(m[1][0], m[0][0]) : std::atan2(-m[1][0], m[0][0]);
  }
  return {normalize_angle(glm::degrees(x)), normalize_angle(glm::degrees(y)),
          normalize_angle(glm::degrees(z))};
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  float len = glm::length(forward);
  if (len < kEpsilon || !std::isfinite(len)) return quat_identity();
  Vec3 f = forward / len;
  Vec3 right = glm::cross(up, f);
  if (glm::length(right) < kEpsilon) {
    // Forward along up: pitch only, as if up were the horizon's nearest axis.
    Vec3 alt = std::abs(f.y) < 0.999f ? kUp : (f.y > 0 ? -kForward : kForward);
    right = glm::cross(alt, f);
  }
  right = glm::normalize(right);
  Vec3 u = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

float distance(Vec3 a, Vec3 b) {
  return glm::distance(a, b);
}

}  // namespace manja::engine
