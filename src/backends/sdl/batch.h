#pragma once
// Triangles gathered for one pass, drawn in the order they were added; consecutive
// triangles on the same texture go to the device in one call.
#include <array>
#include <vector>

#include "backends/sdl/gl_device.h"
#include "engine/math.h"

namespace manja::sdl {

inline Vertex vtx(engine::Vec3 p, float u, float v, engine::Color c) {
  return {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
}

// A flat four-cornered piece in one colour: corners a b c d counter-clockwise, the picture's
// uv at a and at c (b and d take one of each); the whole picture, upright, by default.
struct QuadDef {
  GpuTexture texture = 0;
  std::array<engine::Vec3, 4> corners{};
  engine::Color colour{1, 1, 1, 1};
  engine::Vec2 uv_a{0, 1};
  engine::Vec2 uv_c{1, 0};
};

class Batch {
 public:
  void triangle(GpuTexture t, const Vertex& a, const Vertex& b, const Vertex& c);
  void quad(const QuadDef& q);
  // A quad whose corners each have their own colour or uv.
  void quad(GpuTexture t, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void draw(GlDevice& device);
  // For depth-tested opaque geometry, where order does not matter: one call per texture.
  void draw_merged(GlDevice& device);
  bool empty() const { return runs_.empty(); }
  size_t triangles() const;

 private:
  struct Run {
    GpuTexture texture;
    std::vector<Vertex> verts;
  };
  std::vector<Vertex>& run_for(GpuTexture t);
  std::vector<Run> runs_;
};

}  // namespace manja::sdl
