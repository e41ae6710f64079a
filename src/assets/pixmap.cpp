/*
 * Paints antialiased shapes into a buffer of floats and converts the result to an 8-bit texture.
 * Shapes are first mapped to pixels by the current scale and offset, then the part of their
 * bounding box that lies on the canvas is visited. Most measure a signed distance at the pixel's
 * centre and turn it into coverage, while polygons count samples. All colour goes in through
 * blend, so later shapes lie over earlier ones. The diamond clip only lowers alpha already
 * painted, so it belongs after the drawing.
 */
#include "assets/pixmap.h"

#include <algorithm>
#include <cmath>

namespace manja::assets {
namespace {

constexpr float kPi = 3.14159265f;

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is d.
float coverage(float d) {
  // A ramp one pixel wide: d = -0.5 or less gives 1, an edge through the pixel's centre gives 0.5,
  // and d = 0.5 or more gives 0.
  return clamp01(0.5f - d);
}

}  // namespace

Rgba hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

// Does not clamp t; vertical_gradient does that before calling.
Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Starts fully transparent. The cast comes first so that the product is computed in size_t rather
// than int.
Pixmap::Pixmap(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

void Pixmap::blend(int x, int y, Rgba c, float cov) {
  // Pixels off the canvas are ignored.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  const float a = clamp01(c.a * cov);
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  const float out_a = a + p[3] * (1 - a);
  if (out_a <= 0) return;
  // Colours are stored unmultiplied, so each is weighted by its alpha and divided by the total.
  // Alpha 0.5 over 0.5 gives 0.75, with the new colour counting for two thirds.
  const float keep = p[3] * (1 - a);
  p[0] = (c.r * a + p[0] * keep) / out_a;
  p[1] = (c.g * a + p[1] * keep) / out_a;
  p[2] = (c.b * a + p[2] * keep) / out_a;
  p[3] = out_a;
}

// Blends rather than overwrites, so a translucent colour lets the old picture show through. The
// placement has no effect here.
void Pixmap::fill(Rgba c) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) blend(x, y, c);
}

void Pixmap::vertical_gradient(Rgba top, Rgba bottom, float y0, float y1) {
  // A negative y1 means the canvas's bottom edge and is tested before placing. Both conversions
  // must precede the loop, whose own y hides the function.
  y1 = y1 < 0 ? static_cast<float>(h_) : y(y1);
  y0 = y(y0);
  for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
    // The divisor is at least 1, so an empty or very thin span cannot divide by zero.
    const float t = clamp01((y + 0.5f - y0) / std::max(1.0f, y1 - y0));
    const Rgba c = mix(top, bottom, t);
    for (int x = 0; x < w_; ++x) blend(x, y, c);
  }
}

void Pixmap::rect(float x0, float y0, float x1, float y1, Rgba c) {
  rounded_rect(x0, y0, x1, y1, 0, c);
}

void Pixmap::rounded_rect(float x0, float y0, float x1, float y1, float radius, Rgba c) {
  x0 = x(x0), y0 = y(y0), x1 = x(x1), y1 = y(y1), radius *= scale_;
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  // Half the size of the core left after taking the radius off each side; the distance to that
  // core minus the radius rounds the corners. For x from 24 to 40 with radius 4, hx is 4.
  const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  for (int y = std::max(0, static_cast<int>(y0) - 1); y <= std::min(h_ - 1, static_cast<int>(y1));
       ++y)
    for (int x = std::max(0, static_cast<int>(x0) - 1); x <= std::min(w_ - 1, static_cast<int>(x1));
         ++x) {
      const float qx = std::abs(x + 0.5f - cx) - hx, qy = std::abs(y + 0.5f - cy) - hy;
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      blend(x, y, c, coverage(d));
    }
}

void Pixmap::disc(float cx, float cy, float r, Rgba c) {
  ellipse(cx, cy, r, r, c);
}

void Pixmap::ellipse(float cx, float cy, float rx, float ry, Rgba c) {
  cx = x(cx), cy = y(cy), rx *= scale_, ry *= scale_;
  // Also keeps the divisions below from dividing by zero.
  if (rx <= 0 || ry <= 0) return;
  for (int y = std::max(0, static_cast<int>(cy - ry) - 1);
       y <= std::min(h_ - 1, static_cast<int>(cy + ry) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(cx - rx) - 1);
         x <= std::min(w_ - 1, static_cast<int>(cx + rx) + 1); ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      // Exact for a circle, approximate for an ellipse: with radii 20 and 10, the soft edge is two
      // pixels wide at the ends of the long axis.
      const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
      blend(x, y, c, coverage(d));
    }
}

void Pixmap::ring(float cx, float cy, float r_in, float r_out, Rgba c) {
  cx = x(cx), cy = y(cy), r_in *= scale_, r_out *= scale_;
  for (int y = std::max(0, static_cast<int>(cy - r_out) - 1);
       y <= std::min(h_ - 1, static_cast<int>(cy + r_out) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(cx - r_out) - 1);
         x <= std::min(w_ - 1, static_cast<int>(cx + r_out) + 1); ++x) {
      const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // The larger value belongs to the nearer edge, and it is positive both in the hole and
      // beyond the rim.
      const float d = std::max(r - r_out, r_in - r);
      blend(x, y, c, coverage(d));
    }
}

void Pixmap::polygon(const std::vector<Pt>& placed, Rgba c) {
  if (placed.size() < 3) return;
  std::vector<Pt> pts;
  pts.reserve(placed.size());
  for (auto p : placed) pts.push_back({x(p.x), y(p.y)});
  float minx = pts[0].x, maxx = minx, miny = pts[0].y, maxy = miny;
  for (auto p : pts) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  // 4x4 samples a pixel by the even-odd rule, a sub-row at a time: where the row crosses the
  // edges, the samples between each pair of crossings are inside.
  const int x_lo = std::max(0, static_cast<int>(minx));
  const int x_hi = std::min(w_ - 1, static_cast<int>(maxx));
  // Leaves when the polygon lies wholly beside the canvas, before a negative width could become a
  // huge vector size.
  if (x_hi < x_lo) return;
  std::vector<int> inside(static_cast<size_t>(x_hi - x_lo + 1));
  std::vector<float> cross;
  for (int y = std::max(0, static_cast<int>(miny)); y <= std::min(h_ - 1, static_cast<int>(maxy));
       ++y) {
    std::fill(inside.begin(), inside.end(), 0);
    for (int sy = 0; sy < 4; ++sy) {
      const float py = y + (sy + 0.5f) / 4;
      cross.clear();
      // j trails i by one and starts at the last point, which closes the outline. Level edges
      // never pass the test, so the division is by a nonzero height.
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i].y > py) != (pts[j].y > py))
          cross.push_back((pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) +
                          pts[i].x);
      std::sort(cross.begin(), cross.end());
      // Sample k of the row sits at (k + 0.5) / 4; it is inside when a crossing's x lies at or
      // before it and the next one after it.
      for (size_t i = 0; i + 1 < cross.size(); i += 2) {
        // A crossing at 2.3 gives ceil(8.7) = 9, the sample at 2.375. The clamps keep k / 4 - x_lo
        // within the row's counters.
        const int k0 = std::max(x_lo * 4, static_cast<int>(std::ceil(cross[i] * 4 - 0.5f)));
        const int k1 = std::min(x_hi * 4 + 4, static_cast<int>(std::ceil(cross[i + 1] * 4 - 0.5f)));
        for (int k = k0; k < k1; ++k) ++inside[static_cast<size_t>(k / 4 - x_lo)];
      }
    }
    for (int x = x_lo; x <= x_hi; ++x)
      if (const int n = inside[static_cast<size_t>(x - x_lo)]) blend(x, y, c, n / 16.0f);
  }
}

void Pixmap::line(Pt a, Pt b, float width, Rgba c) {
  a = {x(a.x), y(a.y)}, b = {x(b.x), y(b.y)}, width *= scale_;
  const float minx = std::min(a.x, b.x) - width, maxx = std::max(a.x, b.x) + width;
  const float miny = std::min(a.y, b.y) - width, maxy = std::max(a.y, b.y) + width;
  const float vx = b.x - a.x, vy = b.y - a.y;
  // The floor lets a line of no length come out as a round dot instead of dividing by zero.
  const float len2 = std::max(vx * vx + vy * vy, 1e-6f);
  for (int y = std::max(0, static_cast<int>(miny)); y <= std::min(h_ - 1, static_cast<int>(maxy));
       ++y)
    for (int x = std::max(0, static_cast<int>(minx)); x <= std::min(w_ - 1, static_cast<int>(maxx));
         ++x) {
      const float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
      // Clamping t to the segment's ends gives round caps, which reach half the width beyond a and
      // b.
      const float t = clamp01((px * vx + py * vy) / len2);
      const float d = std::hypot(px - vx * t, py - vy * t) - width / 2;
      blend(x, y, c, coverage(d));
    }
}

void Pixmap::sector(float cx, float cy, float r, float from_deg, float to_deg, Rgba c) {
  std::vector<Pt> pts{{cx, cy}};
  // One step for every 3 degrees, at least two: a 45 degree wedge gets 15 steps, so 17 points with
  // the centre.
  const int steps = std::max(2, static_cast<int>((to_deg - from_deg) / 3));
  for (int i = 0; i <= steps; ++i) {
    const float a = (from_deg + (to_deg - from_deg) * i / steps) * kPi / 180;
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  // The points are still unplaced here, since polygon applies the scale and offset itself.
  polygon(pts, c);
}

void Pixmap::clip_diamond() {
  const float cx = w_ / 2.0f, cy = h_ / 2.0f;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // The two fractions add up to 1 on the diamond's edges; multiplying by cx turns the excess
      // into roughly pixels. Only alpha is scaled, and the placement is not used.
      const float d = (std::abs(x + 0.5f - cx) / cx + std::abs(y + 0.5f - cy) / cy - 1) * cx;
      px_[(static_cast<size_t>(y) * w_ + x) * 4 + 3] *= coverage(d);
    }
}

std::shared_ptr<engine::Texture> Pixmap::to_texture(std::string name) const {
  auto t = std::make_shared<engine::Texture>();
  t->name = std::move(name);
  t->width = w_;
  t->height = h_;
  t->rgba.resize(px_.size());
  // Clamps before rounding to the nearest byte, so 0.5 becomes 128. Alpha stays unmultiplied in
  // the texture as well.
  for (size_t i = 0; i < px_.size(); ++i)
    t->rgba[i] = static_cast<uint8_t>(std::lround(clamp01(px_[i]) * 255));
  return t;
}

}  // namespace manja::assets
