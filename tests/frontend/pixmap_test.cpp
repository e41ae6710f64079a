// Polygon fills of the procedural pictures: covered area, partly covered edges, the even-odd
// rule for shapes that cross themselves, and clipping at the canvas edge.
#include "assets/pixmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace manja::assets {
namespace {

struct Fill {
  const char* name;
  std::vector<Pt> shape;
  double area;  // pixels the shape covers inside a 16 x 16 canvas; negative: not checked
  int x, y;     // a pixel to look at
  int alpha;    // its coverage, 0..255
};

class PolygonFill : public ::testing::TestWithParam<Fill> {};

TEST_P(PolygonFill, CoversItsAreaAndItsEdgesInPart) {
  const Fill& f = GetParam();
  Pixmap p(16, 16);
  p.polygon(f.shape, {1, 1, 1, 1});
  const auto t = p.to_texture("test");
  double covered = 0;
  for (size_t i = 3; i < t->rgba.size(); i += 4) covered += t->rgba[i] / 255.0;
  if (f.area >= 0) {
    // Sampling loses or gains a little along slanted edges.
    EXPECT_NEAR(covered, f.area, 0.25 + 0.02 * f.area);
  }
  EXPECT_GT(covered, 0) << "nothing drawn";
  EXPECT_NEAR(t->rgba[(static_cast<size_t>(f.y) * 16 + f.x) * 4 + 3], f.alpha, 2);
}

std::vector<Pt> pentagram() {
  std::vector<Pt> pts;
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i * 2) * 6.2831853f / 5;
    pts.push_back({8 + 7 * std::sin(a), 8 - 7 * std::cos(a)});
  }
  return pts;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonFill,
    ::testing::Values(
        Fill{"Whole_pixels", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, 16, 2, 2, 255},
        Fill{"Half_pixel_edges",
             {{2.5f, 2.5f}, {5.5f, 2.5f}, {5.5f, 5.5f}, {2.5f, 5.5f}},
             9,
             3,
             2,
             128},
        Fill{"Quarter_pixel_corner",
             {{2.5f, 2.5f}, {5.5f, 2.5f}, {5.5f, 5.5f}, {2.5f, 5.5f}},
             9,
             2,
             2,
             64},
        Fill{"Triangle", {{0, 0}, {16, 0}, {0, 16}}, 128, 7, 8, 96},
        // The inner pentagon is crossed twice: even-odd leaves it empty.
        Fill{"Self_crossing_star_has_a_hole", pentagram(), -1, 8, 8, 0},
        Fill{"Clipped_at_the_canvas_edge", {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}, 16, 0, 0, 255}),
    [](const ::testing::TestParamInfo<Fill>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace manja::assets
