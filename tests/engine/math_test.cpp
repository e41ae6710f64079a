#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace manja::engine {
namespace {

// Angles compare on the circle: 359.9999 and 0 are the same reading.
float angle_gap(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

void expect_vec(Vec3 got, Vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

void expect_euler(Vec3 got, Vec3 want, float tol = 1e-3f) {
  EXPECT_LT(angle_gap(got.x, want.x), tol) << got.x << " vs " << want.x;
  EXPECT_LT(angle_gap(got.y, want.y), tol) << got.y << " vs " << want.y;
  EXPECT_LT(angle_gap(got.z, want.z), tol) << got.z << " vs " << want.z;
  for (float a : {got.x, got.y, got.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
}

struct RotateCase {
  Vec3 euler;
  Vec3 vector;
  Vec3 expected;
};

TEST(Euler, RotatesKnownVectors) {
  const RotateCase cases[] = {
      {{90, 0, 0}, kForward, {0, -1, 0}},
      {{0, 90, 0}, kForward, {1, 0, 0}},
      {{0, 0, 90}, kRight, {0, 1, 0}},
      {{-90, 0, 0}, kForward, {0, 1, 0}},
      {{0, 180, 0}, kRight, {-1, 0, 0}},
      // z first, then x, then y: (90, 90, 0) turns forward down, then the yaw leaves it down.
      {{90, 90, 0}, kForward, {0, -1, 0}},
      // right -> (z 90) up -> (x 90) forward -> (y 90) right.
      {{90, 90, 90}, kRight, {1, 0, 0}},
      // up -> (z 90) -right -> (x 90) -right -> (y 90) forward.
      {{90, 90, 90}, kUp, {0, 0, 1}},
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    expect_vec(quat_from_euler(c.euler) * c.vector, c.expected);
  }
}

struct EulerCase {
  Vec3 in;
  Vec3 out;
};

TEST(Euler, ReadsBackEachAngleInRange) {
  const EulerCase cases[] = {
      {{30, 45, 60}, {30, 45, 60}},
      {{-10, 370, 0}, {350, 10, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{300, 200, 100}, {300, 200, 100}},
      {{0, 720, -360}, {0, 0, 0}},
      // Past straight up the same orientation is read with x back in range.
      {{120, 0, 0}, {60, 180, 180}},
      // Looking straight down or up: yaw and roll share an axis; the reading puts it in y.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 40, 0}, {270, 40, 0}},
      {{-90, 40, 15}, {270, 55, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
    Vec3 got = euler_from_quat(quat_from_euler(c.in));
    expect_euler(got, c.out);
    // Whatever the reading, it must describe the same rotation.
    Quat back = quat_from_euler(got);
    expect_vec(back * kForward, quat_from_euler(c.in) * kForward);
    expect_vec(back * kUp, quat_from_euler(c.in) * kUp);
  }
}

TEST(Euler, NormalizeAngleWrapsIntoRange) {
  const std::pair<float, float> cases[] = {{0, 0},    {360, 0},   {-10, 350},
                                           {370, 10}, {-720, 0},  {359.5f, 359.5f},
                                           {725, 5},  {-0.0f, 0}, {1e9f, std::fmod(1e9f, 360.0f)}};
  for (auto [in, out] : cases) {
    float got = normalize_angle(in);
    EXPECT_NEAR(got, out, 1e-3f) << in;
    EXPECT_GE(got, 0.0f);
    EXPECT_LT(got, 360.0f);
  }
  EXPECT_EQ(normalize_angle(NAN), 0.0f);
}

struct LookCase {
  Vec3 forward;
  Vec3 up;
  Vec3 euler;
};

TEST(LookRotation, PointsForwardWithUpNearest) {
  const LookCase cases[] = {
      {{0, 0, 1}, kUp, {0, 0, 0}},    {{1, 0, 0}, kUp, {0, 90, 0}},
      {{-1, 0, 0}, kUp, {0, 270, 0}}, {{0, 0, -1}, kUp, {0, 180, 0}},
      {{0, 1, 0}, kUp, {270, 0, 0}},  {{0, -1, 0}, kUp, {90, 0, 0}},
      {{0, 5, 5}, kUp, {315, 0, 0}},  {{0, 0, 1}, kRight, {0, 0, 270}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    Quat q = look_rotation(c.forward, c.up);
    expect_vec(q * kForward, glm::normalize(c.forward));
    expect_euler(euler_from_quat(q), c.euler);
  }
}

TEST(LookRotation, UpIsAsCloseAsPossibleToTheGivenUp) {
  Vec3 forward = glm::normalize(Vec3{1, 2, 3});
  Quat q = look_rotation(forward, kUp);
  Vec3 up = q * kUp;
  EXPECT_NEAR(glm::dot(up, forward), 0.0f, 1e-5f);
  // The up we got lies in the plane of forward and world up, on world up's side.
  EXPECT_NEAR(glm::dot(glm::cross(forward, kUp), up), 0.0f, 1e-5f);
  EXPECT_GT(up.y, 0.0f);
}

TEST(LookRotation, DegenerateInputsStayValid) {
  Quat zero = look_rotation({0, 0, 0});
  expect_vec(zero * kForward, kForward);
  for (Vec3 f : {Vec3{0, 1, 0}, Vec3{0, -3, 0}}) {
    Quat q = look_rotation(f, kUp);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    expect_vec(q * kForward, glm::normalize(f));
  }
  Quat nan = look_rotation({NAN, 0, 1});
  expect_vec(nan * kForward, kForward);
}

TEST(AngleAxis, ZeroAxisIsIdentityAndOthersNormalise) {
  expect_vec(angle_axis(90, {0, 0, 0}) * kForward, kForward);
  expect_vec(angle_axis(90, {0, 10, 0}) * kForward, kRight);
  EXPECT_FLOAT_EQ(distance({0, 0, 0}, {3, 4, 0}), 5.0f);
}

}  // namespace
}  // namespace manja::engine
