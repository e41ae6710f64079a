#pragma once
// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. A rotation from
// Euler (x, y, z) applies z first, then x, then y: q = qy * qx * qz. Euler angles read back
// are each in [0, 360).
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace manja::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

Quat quat_identity();
Quat quat_from_euler(Vec3 degrees);
Vec3 euler_from_quat(Quat q);  // each component in [0, 360)
Quat angle_axis(float degrees, Vec3 axis);
// Points +z along forward with +y as close to up as possible. A zero forward gives identity;
// forward parallel to up keeps a valid rotation.
Quat look_rotation(Vec3 forward, Vec3 up = kUp);
float normalize_angle(float degrees);  // into [0, 360)
float distance(Vec3 a, Vec3 b);

// The interface's and its renderer's turns use this one constant, so both agree to the bit.
inline constexpr float kDegToRad = 0.01745329f;
// Turned counter-clockwise by `degrees` in the plane.
inline Vec2 rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Each channel multiplied: a tint over a colour.
inline Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Darker (or lighter) by k, keeping the alpha.
inline Color shade(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace manja::engine
