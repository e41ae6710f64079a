// Skies, the home and loading backdrops and the building facades, one look per weather:
// sunny, cloudy, sunset and night.
#include <array>
#include <cmath>

#include "assets/procedural.h"

namespace manja::assets {
namespace {

// Paints the scene pictures shape by shape on a Pixmap and returns each as a named texture. The
// sky and backdrop builders pick a row from one constant table, then work from back to front: sky,
// houses and, for the backdrop, roof and kites. Later shapes cover earlier ones, so the order
// matters. Steps that need chance each seed their own generator, so adding a draw to one leaves
// the others' layout alone. The facade takes only a night flag and skips the table.
struct Weather {
  // The zenith colour also cuts the moon's crescent and marks the grey look in paint_sky.
  uint32_t zenith, horizon, haze, skyline;
  // Two flags do double duty: clouds also lifts the sun high and pales it, and stars also lights
  // the skyline's windows.
  bool sun, moon, clouds, stars;
};

// Indexed by weather number, so the rows must stay in the order sunny, cloudy, sunset, night.
constexpr std::array<Weather, 4> kWeathers = {{
    {0x2f80ed, 0x9fd3ff, 0xe6f4ff, 0x6b7f99, true, false, true, false},
    {0x6c7a89, 0xb5bec8, 0xd8dde2, 0x59636e, false, false, true, false},
    {0x3b1f5f, 0xff7e5f, 0xfeb47b, 0x4a2c40, true, false, false, false},
    {0x050a24, 0x1c2b5a, 0x2d3f73, 0x0d1226, false, true, false, true},
}};

// A small deterministic generator so the pictures are the same on every run.
struct Lcg {
  uint32_t s;
  float next() {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return (s >> 8) / 16777216.0f;
  }
};

void cloud(Pixmap& p, float x, float y, float w, Rgba c) {
  p.ellipse(x, y, w * 0.5f, w * 0.18f, c);
  p.disc(x - w * 0.18f, y - w * 0.08f, w * 0.16f, c);
  p.disc(x + w * 0.1f, y - w * 0.12f, w * 0.2f, c);
}

void paint_sky(Pixmap& p, const Weather& w, float horizon_y, uint32_t seed) {
  p.vertical_gradient(hex(w.zenith), hex(w.horizon), 0, horizon_y);
  p.vertical_gradient(hex(w.horizon), hex(w.haze), horizon_y, static_cast<float>(p.height()));
  Lcg r{seed};
  const float W = static_cast<float>(p.width());
  if (w.stars)
    for (int i = 0; i < 140; ++i) {
      // One draw a statement: the order of a call's arguments is the compiler's to choose.
      const float radius = 0.6f + r.next(), y = r.next() * horizon_y * 0.9f, x = r.next() * W;
      p.disc(x, y, radius, hex(0xffffff, 0.8f));
    }
  if (w.sun) {
    // y grows downwards: with the horizon at 200, the sunny sun sits at 60 and the sunset one at
    // 156, close to the horizon.
    const float sx = W * 0.72f, sy = horizon_y * (w.clouds ? 0.3f : 0.78f);
    p.disc(sx, sy, W * 0.09f, hex(0xfff3b0, 0.25f));
    p.disc(sx, sy, W * 0.05f, hex(w.clouds ? 0xfff7d6 : 0xffd27a));
  }
  if (w.moon) {
    p.disc(W * 0.78f, horizon_y * 0.25f, W * 0.04f, hex(0xf4f1de));
    // A second disc in the sky's colour, shifted up and right, bites the moon into a crescent, so
    // it must follow the moon.
    p.disc(W * 0.795f, horizon_y * 0.23f, W * 0.035f, hex(w.zenith));
  }
  if (w.clouds) {
    // Tied to the cloudy row's zenith value: change that colour in the table alone and the sky
    // falls back to five white clouds.
    const bool grey = w.zenith == 0x6c7a89;
    for (int i = 0; i < (grey ? 9 : 5); ++i) {
      const float width = W * (0.15f + r.next() * 0.2f), y = horizon_y * (0.15f + r.next() * 0.6f),
                  x = r.next() * W;
      cloud(p, x, y, width, grey ? hex(0xe1e5ea, 0.85f) : hex(0xffffff, 0.9f));
    }
  }
}

// A row of distant flat-roofed houses; lit windows at night.
void skyline(Pixmap& p, const Weather& w, float base_y, float height, uint32_t seed) {
  Lcg r{seed};
  float x = 0;
  const float W = static_cast<float>(p.width());
  // Every house is at least 4% of the width, so the loop ends; the last may run past the right
  // edge.
  while (x < W) {
    const float bw = W * (0.04f + r.next() * 0.06f);
    const float bh = height * (0.35f + r.next() * 0.65f);
    p.rect(x, base_y - bh, x + bw, base_y + 1, hex(w.skyline));
    if (r.next() < 0.3f)
      p.rect(x + bw * 0.3f, base_y - bh - 8, x + bw * 0.4f, base_y - bh, hex(w.skyline));
    if (w.stars)
      for (float wy = base_y - bh + 5; wy < base_y - 6; wy += 9)
        for (float wx = x + 4; wx < x + bw - 5; wx += 8)
          if (r.next() < 0.35f) p.rect(wx, wy, wx + 3, wy + 4, hex(0xffd97a, 0.9f));
    x += bw + 1;
  }
}

}  // namespace

std::shared_ptr<engine::Texture> sky_texture(int weather, const std::string& name) {
  const Weather& w = kWeathers[static_cast<size_t>(weather % 4)];
  Pixmap p(512, 256);
  paint_sky(p, w, 200, 11u + weather);
  skyline(p, w, 256, 60, 23u + weather);
  return p.to_texture(name);
}

std::shared_ptr<engine::Texture> backdrop_texture(int weather, bool loading,
                                                  const std::string& name) {
  const Weather& w = kWeathers[static_cast<size_t>(weather % 4)];
  Pixmap p(480, 270);
  // The sky's seed depends on loading but the skyline's does not, so both backdrops of one weather
  // show the same houses.
  paint_sky(p, w, 190, (loading ? 101u : 41u) + weather);
  skyline(p, w, 230, 70, 57u + weather);
  // A foreground rooftop with its parapet, where the player stands.
  const Rgba roof = mix(hex(0xb08968), hex(w.skyline), 0.35f);
  p.rect(0, 230, 480, 270, roof);
  p.rect(0, 226, 480, 232, mix(roof, hex(0xffffff), 0.2f));
  // Kites in the sky over the city.
  Lcg r{77u + weather + (loading ? 5u : 0u)};
  for (int i = 0; i < (loading ? 3 : 5); ++i) {
    const float x = 40 + r.next() * 400, y = 30 + r.next() * 110, s = 9 + r.next() * 8;
    const Rgba c = hsv_colour(r.next(), 0.75f, 0.95f);
    // The string ends at y 260, on the roof that starts at 230.
    p.line({x, y + s * 1.3f}, {x - 30 + r.next() * 60, 260}, 1, hex(0xffffff, 0.5f));
    p.polygon({{x, y - s * 1.3f}, {x + s, y}, {x, y + s * 1.3f}, {x - s, y}}, c);
    p.line({x, y - s * 1.3f}, {x, y + s * 1.3f}, 1, hex(0x3b2a1a, 0.8f));
  }
  return p.to_texture(name);
}

std::shared_ptr<engine::Texture> building_texture(bool night, const std::string& name) {
  Pixmap p(64, 64);
  p.fill(night ? hex(0x3d3a4b) : hex(0xd9c6a5));
  Lcg r{night ? 5u : 3u};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const float x = 5.0f + col * 15, y = 5.0f + row * 15;
      // By day the && stops before drawing a number. At night seed 5 first gives about 0.238,
      // below 0.45, so the first window is lit.
      const bool lit = night && r.next() < 0.45f;
      p.rect(x, y, x + 9, y + 10, lit ? hex(0xffd166) : night ? hex(0x1c1b29) : hex(0x6d8fae));
      p.rect(x, y + 10, x + 9, y + 11.5f, night ? hex(0x2a2838) : hex(0xf2e9d8));
    }
  return p.to_texture(name);
}

// Hue runs from 0 to 1 over six sectors, f being the position within one. For h 0.5, s 0.75, v
// 0.95: i is 3, f is 0, p is 0.2375 and q is 0.95, giving cyan. A hue of 1 wraps to sector 0, the
// same red as 0.
Rgba hsv_colour(float h, float s, float v) {
  const float i = std::floor(h * 6), f = h * 6 - i;
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  switch (static_cast<int>(i) % 6) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace manja::assets
