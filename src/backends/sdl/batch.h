#pragma once
// Triangles gathered for one pass, drawn in the order they were added; consecutive
// triangles on the same texture go to the device in one call.
#include <vector>

#include "backends/sdl/gl_device.h"
#include "engine/math.h"

namespace manja::sdl {

inline Vertex vtx(engine::Vec3 p, float u, float v, engine::Color c) {
  return {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
}

class Batch {
 public:
  void triangle(GpuTexture t, const Vertex& a, const Vertex& b, const Vertex& c);
  // a b c d counter-clockwise; uv of a is (u0, v0) and of c is (u1, v1).
  void quad(GpuTexture t, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d,
            engine::Color colour, float u0 = 0, float v0 = 1, float u1 = 1, float v1 = 0);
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
