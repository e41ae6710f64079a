#pragma once
// A small RGBA canvas for drawing the procedural pictures: fills, gradients, discs, polygons
// and rings, all blended with alpha and antialiased by coverage at the edges.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace manja::assets {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with full alpha.
Rgba hex(uint32_t rgb, float a = 1);
Rgba mix(Rgba a, Rgba b, float t);
// Hue, saturation and value each 0..1.
Rgba hsv_colour(float h, float s, float v);

struct Pt {
  float x, y;
};

class Pixmap {
 public:
  Pixmap(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  // Where the shapes' points land from now on: at point * scale + offset in pixels, widths
  // and radii times scale (a picture drawn for one size, drawn at another).
  void place(float scale, Pt offset = {0, 0}) { scale_ = scale, offset_ = offset; }

  // Every point is in pixels (as placed), y down; coverage 0..1 scales the colour's alpha.
  void blend(int x, int y, Rgba c, float coverage = 1);
  void fill(Rgba c);
  void vertical_gradient(Rgba top, Rgba bottom, float y0 = 0, float y1 = -1);
  void rect(float x0, float y0, float x1, float y1, Rgba c);
  void rounded_rect(float x0, float y0, float x1, float y1, float radius, Rgba c);
  void disc(float cx, float cy, float r, Rgba c);
  void ellipse(float cx, float cy, float rx, float ry, Rgba c);
  void ring(float cx, float cy, float r_in, float r_out, Rgba c);
  void polygon(const std::vector<Pt>& pts, Rgba c);
  void line(Pt a, Pt b, float width, Rgba c);
  // A wedge of a disc between two angles in degrees (0 = up, clockwise).
  void sector(float cx, float cy, float r, float from_deg, float to_deg, Rgba c);

  // Clears everything outside the diamond whose corners are the edge midpoints.
  void clip_diamond();

  std::shared_ptr<engine::Texture> to_texture(std::string name) const;

 private:
  float x(float v) const { return v * scale_ + offset_.x; }
  float y(float v) const { return v * scale_ + offset_.y; }

  int w_, h_;
  float scale_ = 1;
  Pt offset_{0, 0};
  std::vector<float> px_;  // premultiplied-free straight RGBA floats
};

}  // namespace manja::assets
