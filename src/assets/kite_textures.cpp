// The 24 kite designs. A kite is drawn as a diamond over the square picture (top, right,
// bottom and left edge midpoints are its corners), so each design is painted for that shape:
// eight patterns, each in three palettes.
#include <array>
#include <cmath>

#include "assets/procedural.h"

namespace manja::assets {
namespace {

constexpr int kSize = 128;
constexpr float kC = kSize / 2.0f;

struct Palette {
  uint32_t base, accent, trim;
};

constexpr std::array<Palette, 24> kPalettes = {{
    {0xe63946, 0xffd166, 0x1d3557}, {0x2a9d8f, 0xe9c46a, 0x264653}, {0xf4a261, 0x6a4c93, 0xffffff},
    {0x118ab2, 0xef476f, 0xffd166}, {0x8338ec, 0xffbe0b, 0x3a0ca3}, {0x06d6a0, 0x073b4c, 0xffffff},
    {0xff006e, 0xfb5607, 0xffbe0b}, {0x3a86ff, 0xffffff, 0x023e8a}, {0xffbe0b, 0xd00000, 0x370617},
    {0x52b788, 0xd8f3dc, 0x081c15}, {0x9d4edd, 0xffafcc, 0x10002b}, {0xfb8500, 0x023047, 0x8ecae6},
    {0xd62828, 0xfcbf49, 0x003049}, {0x00b4d8, 0x90e0ef, 0x03045e}, {0xff595e, 0x8ac926, 0x1982c4},
    {0x6a994e, 0xf2e8cf, 0xbc4749}, {0xf72585, 0x4cc9f0, 0x3f37c9}, {0xffd60a, 0x003566, 0xffc300},
    {0x7209b7, 0x4cc9f0, 0xf72585}, {0xe76f51, 0x2a9d8f, 0xf4f1de}, {0x14213d, 0xfca311, 0xe5e5e5},
    {0xc1121f, 0xfdf0d5, 0x669bbc}, {0x43aa8b, 0xf94144, 0xf9c74f}, {0x5e60ce, 0x64dfdf, 0xffffff},
}};

void pattern(Pixmap& p, int kind, Rgba base, Rgba accent, Rgba trim) {
  p.fill(base);
  switch (kind) {
    case 0:  // two halves, left and right
      p.rect(kC, 0, kSize, kSize, accent);
      break;
    case 1:  // crossed quarters
      p.rect(0, 0, kC, kC, accent);
      p.rect(kC, kC, kSize, kSize, accent);
      break;
    case 2:  // a big round eye in the middle
      p.disc(kC, kC, 30, accent);
      p.disc(kC, kC, 14, trim);
      break;
    case 3:  // horizontal bands
      for (int i = 0; i < 6; i += 2) p.rect(0, 20.0f + i * 16, kSize, 36.0f + i * 16, accent);
      break;
    case 4:  // a five-pointed star
    {
      std::vector<Pt> star;
      for (int i = 0; i < 10; ++i) {
        const float a = i * 3.14159265f / 5, r = i % 2 ? 14.0f : 34.0f;
        star.push_back({kC + r * std::sin(a), kC - r * std::cos(a)});
      }
      p.polygon(star, accent);
      break;
    }
    case 5:  // chevrons pointing up
      for (int i = 0; i < 3; ++i) {
        const float y = 30.0f + i * 28;
        p.polygon(
            {{kC, y}, {kSize, y + 40}, {kSize, y + 52}, {kC, y + 12}, {0, y + 52}, {0, y + 40}},
            accent);
      }
      break;
    case 6:  // a diagonal sash
      p.polygon({{0, 40}, {40, 0}, {kSize, 88}, {88, kSize}}, accent);
      break;
    default:  // the top triangle in a second colour with a dot below
      p.polygon({{0, kC}, {kSize, kC}, {kC, 0}}, accent);
      p.disc(kC, 92, 10, trim);
      break;
  }
  // The spars: a cross of thin sticks, and a trim along the diamond's edges.
  p.line({kC, 0}, {kC, kSize}, 2.5f, hex(0x4a3222, 0.85f));
  p.line({0, kC}, {kSize, kC}, 2.5f, hex(0x4a3222, 0.85f));
  const float e = 3;
  p.line({kC, e}, {kSize - e, kC}, 5, trim);
  p.line({kSize - e, kC}, {kC, kSize - e}, 5, trim);
  p.line({kC, kSize - e}, {e, kC}, 5, trim);
  p.line({e, kC}, {kC, e}, 5, trim);
}

}  // namespace

std::shared_ptr<engine::Texture> kite_texture(int kite) {
  const int i = (kite - 1 + 24) % 24;
  const Palette& pal = kPalettes[static_cast<size_t>(i)];
  Pixmap p(kSize, kSize);
  pattern(p, i % 8, hex(pal.base), hex(pal.accent), hex(pal.trim));
  p.clip_diamond();
  return p.to_texture("Kite_" + std::to_string(kite));
}

}  // namespace manja::assets
