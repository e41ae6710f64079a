/*
 * Builds simple 3D shapes as quads and triangles appended to a Batch, with the model matrix
 * already applied on the CPU. Figures are stacked from add_box calls, whose matrices limb()
 * derives from the body's, so moving the body carries the limbs along. Lighting is baked into the
 * colours: a box face has a fixed shade by its side, however the model is turned. Nothing is kept
 * between calls, so motion comes from the time passed in.
 */
#include "backends/sdl/shapes.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace manja::sdl {
namespace {

using engine::Color;
using engine::shade;
using engine::Vec3;

// The result's w is dropped without a divide, so m must be affine.
Vec3 at(const glm::mat4& m, Vec3 p) {
  return Vec3(m * glm::vec4(p, 1));
}

// Points take the x swing first, then the z swing, then the move to the joint. The limb hangs down
// -y from its own origin, so a negative x swing brings it towards +z: at -110 degrees it points
// forward and a little up.
glm::mat4 limb(const glm::mat4& parent, Vec3 joint, float swing_x_deg, float swing_z_deg) {
  glm::mat4 m = glm::translate(parent, joint);
  m = glm::rotate(m, glm::radians(swing_z_deg), Vec3{0, 0, 1});
  return glm::rotate(m, glm::radians(swing_x_deg), Vec3{1, 0, 0});
}

}  // namespace

void add_box(Batch& b, const glm::mat4& model, Vec3 h, Color c, GpuTexture side_tex,
             engine::Vec2 rep) {
  // p[0] to p[3] go round the -z face, and p[i + 4] is the same corner at +z. The quads below wind
  // the same way seen from outside; keep that when changing one.
  const Vec3 p[8] = {at(model, {-h.x, -h.y, -h.z}), at(model, {h.x, -h.y, -h.z}),
                     at(model, {h.x, h.y, -h.z}),   at(model, {-h.x, h.y, -h.z}),
                     at(model, {-h.x, -h.y, h.z}),  at(model, {h.x, -h.y, h.z}),
                     at(model, {h.x, h.y, h.z}),    at(model, {-h.x, h.y, h.z})};
  const GpuTexture t = side_tex;
  const float ru = side_tex ? rep.x : 1, rv = side_tex ? rep.y : 1;
  b.quad({.texture = t,
          .corners = {p[0], p[1], p[2], p[3]},
          .colour = shade(c, 0.85f),
          .uv_a = {0, rv},
          .uv_c = {ru, 0}});  // front (-z)
  b.quad({.texture = t,
          .corners = {p[5], p[4], p[7], p[6]},
          .colour = shade(c, 0.6f),
          .uv_a = {0, rv},
          .uv_c = {ru, 0}});  // back
  b.quad({.texture = t,
          .corners = {p[4], p[0], p[3], p[7]},
          .colour = shade(c, 0.7f),
          .uv_a = {0, rv},
          .uv_c = {ru, 0}});  // left
  b.quad({.texture = t,
          .corners = {p[1], p[5], p[6], p[2]},
          .colour = shade(c, 0.75f),
          .uv_a = {0, rv},
          .uv_c = {ru, 0}});                                                // right
  // Top and bottom stay untextured even when side_tex is given.
  b.quad({.corners = {p[3], p[2], p[6], p[7]}, .colour = c});               // top
  b.quad({.corners = {p[4], p[5], p[1], p[0]}, .colour = shade(c, 0.4f)});  // bottom
}

void add_kite(Batch& b, const glm::mat4& model, GpuTexture tex, Color tint) {
  const float w = engine::kKiteHalfWidth, h = engine::kKiteHalfHeight;
  // The corners sit at the middles of the texture's edges, so the picture's own corners fall
  // outside the diamond.
  const Vertex top = vtx(at(model, {0, h, 0}), 0.5f, 0, tint);
  const Vertex right = vtx(at(model, {w, 0, 0}), 1, 0.5f, tint);
  const Vertex bottom = vtx(at(model, {0, -h, 0}), 0.5f, 1, tint);
  const Vertex left = vtx(at(model, {-w, 0, 0}), 0, 0.5f, tint);
  const Vertex centre = vtx(at(model, {0, 0, 0}), 0.5f, 0.5f, tint);
  b.triangle(tex, centre, top, right);
  b.triangle(tex, centre, right, bottom);
  b.triangle(tex, centre, bottom, left);
  b.triangle(tex, centre, left, top);
}

void add_tail(Batch& b, const glm::mat4& model, Color colour, double time, Vec3 camera) {
  Vec3 p = at(model, {0, -engine::kKiteHalfHeight, 0});
  // w = 0 leaves out the translation and normalising removes the model's scale, so a link is 0.32
  // long before sway whatever the kite's size.
  const Vec3 down = glm::normalize(Vec3(model * glm::vec4(0, -1, 0, 0))) * 0.32f;
  for (int i = 0; i < 7; ++i) {
    // Sway grows down the tail, from at most 0.18 / 7 (about 0.026) at the first link to 0.18 at
    // the last; 0.8 per link makes the wave travel.
    const float sway = 0.18f * std::sin(static_cast<float>(time) * 4.0f + i * 0.8f) * (i + 1) / 7;
    const Vec3 next = p + down + Vec3{sway, 0, 0};
    // Perpendicular to both the link and the line to the camera, which turns the ribbon's 0.05
    // width to the viewer.
    const Vec3 side = glm::normalize(glm::cross(next - p, camera - p)) * 0.025f;
    b.quad({.corners = {p - side, p + side, next + side, next - side}, .colour = colour});
    // Links 1, 3 and 5 end in a bow.
    if (i % 2 == 1) {
      const Vec3 bow = glm::normalize(glm::cross(next - p, camera - p)) * 0.18f;
      b.triangle(0, vtx(next, 0, 0, colour), vtx(next - bow + down * 0.3f, 0, 0, colour),
                 vtx(next - bow - down * 0.3f, 0, 0, colour));
      b.triangle(0, vtx(next, 0, 0, colour), vtx(next + bow - down * 0.3f, 0, 0, colour),
                 vtx(next + bow + down * 0.3f, 0, 0, colour));
    }
    p = next;
  }
}

void add_billboard(Batch& b, Vec3 p, engine::Vec2 size, Vec3 r, Vec3 u, GpuTexture tex, Color c) {
  // r and u must be unit vectors for size to hold in world units.
  const Vec3 hx = r * (size.x / 2), hy = u * (size.y / 2);
  b.quad({.texture = tex,
          .corners = {p - hx - hy, p + hx - hy, p + hx + hy, p - hx + hy},
          .colour = c});
}

void add_figure(Batch& b, const glm::mat4& model, Pose pose, double time, Color shirt,
                float phase) {
  // Figures given different phases do not move in step.
  const float t = static_cast<float>(time) + phase;
  const Color skin{0.87f, 0.67f, 0.5f, 1}, trousers{0.2f, 0.22f, 0.3f, 1},
      hair{0.1f, 0.07f, 0.05f, 1};
  float bob = 0, l_arm_x = 0, r_arm_x = 0, l_arm_z = -8, r_arm_z = 8, l_leg = 0, r_leg = 0,
        twist = 0;
  switch (pose) {
    case Pose::Stand:
      break;
    case Pose::Fly:  // both hands up in front holding the string, tugging
      l_arm_x = r_arm_x = -110 + 12 * std::sin(t * 3);
      l_arm_z = -12, r_arm_z = 12;
      break;
    case Pose::Dance:
      bob = 0.06f * std::abs(std::sin(t * 5));
      // Both arms subtract the same sine, so one rises as the other drops: at sine 1 the left is
      // at -100 degrees and the right at 20.
      l_arm_z = -60 - 40 * std::sin(t * 5), r_arm_z = 60 - 40 * std::sin(t * 5);
      l_leg = 20 * std::sin(t * 5), r_leg = -l_leg, twist = 20 * std::sin(t * 2.5f);
      break;
    case Pose::Clap: {
      const float clap = 0.5f + 0.5f * std::sin(t * 9);
      l_arm_x = r_arm_x = -75;
      // The left arm swings between 15 degrees (clap 0) and -10 (clap 1), and the right mirrors
      // it.
      l_arm_z = -10 - 25 * clap + 25, r_arm_z = -l_arm_z;
      break;
    }
    case Pose::HandsUp:
      bob = 0.08f * std::max(0.0f, std::sin(t * 4));
      l_arm_z = -160 + 15 * std::sin(t * 4), r_arm_z = 160 - 15 * std::sin(t * 4 + 1);
      break;
  }
  glm::mat4 body = glm::translate(model, Vec3{0, bob, 0});
  body = glm::rotate(body, glm::radians(twist), Vec3{0, 1, 0});
  // Legs hang from the hips, arms from the shoulders: each limb box is offset down its length.
  for (int side : {-1, 1}) {
    // 0.85 - 0.42 - 0.43 puts the soles at y = 0, so change these numbers together.
    const glm::mat4 leg = limb(body, {0.12f * side, 0.85f, 0}, side < 0 ? l_leg : r_leg, 0);
    add_box(b, glm::translate(leg, Vec3{0, -0.42f, 0}), {0.09f, 0.43f, 0.1f}, trousers);
  }
  add_box(b, glm::translate(body, Vec3{0, 1.15f, 0}), {0.22f, 0.32f, 0.13f}, shirt);
  for (int side : {-1, 1}) {
    const glm::mat4 arm = limb(body, {0.29f * side, 1.42f, 0}, side < 0 ? l_arm_x : r_arm_x,
                               side < 0 ? l_arm_z : r_arm_z);
    add_box(b, glm::translate(arm, Vec3{0, -0.3f, 0}), {0.065f, 0.3f, 0.07f}, shirt);
    add_box(b, glm::translate(arm, Vec3{0, -0.62f, 0}), {0.06f, 0.06f, 0.06f}, skin);
  }
  add_box(b, glm::translate(body, Vec3{0, 1.6f, 0}), {0.14f, 0.15f, 0.14f}, skin);
  add_box(b, glm::translate(body, Vec3{0, 1.73f, -0.01f}), {0.15f, 0.04f, 0.15f}, hair);
}

}  // namespace manja::sdl
