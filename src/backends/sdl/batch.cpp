/*
 * Gathers triangles into runs of vertices, starting a new run whenever the texture changes, until
 * either draw call sends them to the device and empties the batch.
 */
#include "backends/sdl/batch.h"

#include <map>

namespace manja::sdl {

// Only the last run is looked at, so textures 5, 5, 7, 5 make three runs. The reference holds only
// until another run is pushed.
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

void Batch::quad(const QuadDef& q) {
  const auto& [a, b, c, d] = q.corners;
  const float u0 = q.uv_a.x, v0 = q.uv_a.y, u1 = q.uv_c.x, v1 = q.uv_c.y;
  quad(q.texture, vtx(a, u0, v0, q.colour), vtx(b, u1, v0, q.colour), vtx(c, u1, v1, q.colour),
       vtx(d, u0, v1, q.colour));
}

void Batch::draw(GlDevice& device) {
  for (auto& r : runs_) device.draw(r.verts, r.texture);
  runs_.clear();
}

void Batch::draw_merged(GlDevice& device) {
  // Runs on 5, 7, 5 become two calls here, in order of texture number.
  std::map<GpuTexture, std::vector<Vertex>> by_texture;
  for (auto& r : runs_) {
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
