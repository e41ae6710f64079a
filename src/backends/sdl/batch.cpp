/*
 * Gathers triangles into runs, one for each stretch of consecutive triangles on the same texture,
 * and hands every run to the device as one call. Both ways of drawing leave the batch empty, ready
 * to be filled for the next pass.
 */
#include "backends/sdl/batch.h"

#include <map>

namespace manja::sdl {

std::vector<Vertex>& Batch::run_for(GpuTexture t) {
  if (runs_.empty() || runs_.back().texture != t) runs_.push_back({t, {}});
  return runs_.back().verts;
}

void Batch::triangle(GpuTexture t, const Vertex& a, const Vertex& b, const Vertex& c) {
  auto& v = run_for(t);
  v.push_back(a);
  v.push_back(b);
  v.push_back(c);
}

void Batch::quad(GpuTexture t, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  auto& v = run_for(t);
  // Split along the a-c diagonal, so both halves keep the winding of the corners.
  v.insert(v.end(), {a, b, c, a, c, d});
}

void Batch::quad(GpuTexture t, engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d,
                 engine::Color colour, float u0, float v0, float u1, float v1) {
  quad(t, vtx(a, u0, v0, colour), vtx(b, u1, v0, colour), vtx(c, u1, v1, colour),
       vtx(d, u0, v1, colour));
}

void Batch::draw(GlDevice& device) {
  for (auto& r : runs_) device.draw(r.verts, r.texture);
  runs_.clear();
}

void Batch::draw_merged(GlDevice& device) {
  std::map<GpuTexture, std::vector<Vertex>> by_texture;
  for (auto& r : runs_) {
    // Joins runs that lie apart: textures A, B, A make three calls in draw() but two here.
    auto& v = by_texture[r.texture];
    v.insert(v.end(), r.verts.begin(), r.verts.end());
  }
  for (auto& [t, v] : by_texture) device.draw(v, t);
  runs_.clear();
}

size_t Batch::triangles() const {
  size_t n = 0;
  for (auto& r : runs_) n += r.verts.size() / 3;
  return n;
}

}  // namespace manja::sdl
