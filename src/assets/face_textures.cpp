// Faces painted on the kites (the shop's reels) and the eye frames that blink and look
// around on top of them. Faces are transparent except for their features, so the kite's own
// design shows through; the eyes sit in the upper part of the same square.
#include <array>
#include <cmath>

#include "assets/procedural.h"

namespace manja::assets {
namespace {

constexpr int kSize = 128;
const Rgba kInk = hex(0x1b1b1b);
const Rgba kWhite = hex(0xffffff);
const Rgba kCheek = hex(0xff6b8b, 0.55f);

void smile(Pixmap& p, float cx, float cy, float w, float depth, float thick, Rgba c) {
  Pt prev{cx - w, cy};
  for (int i = 1; i <= 16; ++i) {
    const float t = i / 16.0f * 2 - 1;
    const Pt cur{cx + t * w, cy + depth * (1 - t * t)};
    p.line(prev, cur, thick, c);
    prev = cur;
  }
}

}  // namespace

std::shared_ptr<engine::Texture> face_texture(int reel) {
  Pixmap p(kSize, kSize);
  const float c = kSize / 2.0f;
  switch ((reel - 1 + kFaces) % kFaces) {
    case 0:
      smile(p, c, 84, 18, 10, 4, kInk);
      break;
    case 1:
      smile(p, c, 82, 20, 12, 4, kInk);
      p.disc(c - 30, 78, 8, kCheek);
      p.disc(c + 30, 78, 8, kCheek);
      break;
    case 2:  // open laughing mouth
      p.polygon({{c - 18, 80}, {c + 18, 80}, {c + 10, 96}, {c - 10, 96}}, hex(0x8b1e2d));
      p.rect(c - 16, 80, c + 16, 84, kWhite);
      break;
    case 3:  // moustache
      smile(p, c - 9, 84, 10, -6, 5, kInk);
      smile(p, c + 9, 84, 10, -6, 5, kInk);
      break;
    case 4:  // surprised
      p.ring(c, 88, 6, 10, kInk);
      break;
    case 5:  // cheeky tongue
      smile(p, c, 82, 16, 8, 4, kInk);
      p.ellipse(c + 6, 92, 6, 8, hex(0xe5566f));
      break;
    case 6:  // angry brows and a flat mouth
      p.line({c - 32, 32}, {c - 10, 42}, 5, kInk);
      p.line({c + 32, 32}, {c + 10, 42}, 5, kInk);
      p.line({c - 14, 88}, {c + 14, 88}, 4, kInk);
      break;
    case 7:  // grin with teeth
      p.rounded_rect(c - 20, 80, c + 20, 94, 6, kWhite);
      p.line({c - 20, 87}, {c + 20, 87}, 1.5f, kInk);
      for (int i = -1; i <= 1; ++i) p.line({c + i * 10.0f, 80}, {c + i * 10.0f, 94}, 1.5f, kInk);
      break;
    case 8:  // whiskers
      smile(p, c, 84, 8, 5, 3, kInk);
      for (int s : {-1, 1})
        for (int i = -1; i <= 1; ++i)
          p.line({c + s * 14.0f, 80}, {c + s * 38.0f, 76.0f + i * 6}, 2, kInk);
      break;
    default:  // star cheeks
      smile(p, c, 84, 16, 9, 4, kInk);
      p.disc(c - 32, 80, 5, hex(0xffd166));
      p.disc(c + 32, 80, 5, hex(0xffd166));
      break;
  }
  return p.to_texture("Reel_" + std::to_string(reel));
}

std::shared_ptr<engine::Texture> eye_frame(int set, int frame) {
  static constexpr std::array<uint32_t, kEyeSets> kIris = {0x3b2314, 0x1d6fa3, 0x2f8f46, 0x7b3fa0,
                                                           0xa33b1d, 0x111111, 0xc78f1b};
  Pixmap p(kSize, kSize);
  const int s = (set - 1 + kEyeSets) % kEyeSets;
  const float rx = 13.0f + (s % 3) * 3, ry = 15.0f + (s % 2) * 4;
  // Frames look left, centre, right, centre, then blink.
  static constexpr std::array<float, kEyeFrames> kLook = {-1, -0.5f, 0, 0.5f, 1, 0, 0, 0};
  const float open = frame == 6 ? 0.4f : frame == 7 ? 0.08f : 1;
  for (int side : {-1, 1}) {
    const float cx = kSize / 2.0f + side * 22, cy = 50;
    p.ellipse(cx, cy, rx + 2.5f, ry * open + 2.5f, kInk);
    p.ellipse(cx, cy, rx, ry * open, kWhite);
    if (open > 0.3f) {
      const float ix = cx + kLook[static_cast<size_t>(frame % kEyeFrames)] * rx * 0.45f;
      p.ellipse(ix, cy + 2, rx * 0.5f, ry * 0.5f * open, hex(kIris[static_cast<size_t>(s)]));
      p.disc(ix, cy + 2, rx * 0.22f, kInk);
      p.disc(ix - 3, cy - 3, 2.5f, kWhite);
    }
    if (s == 4 || s == 6) p.line({cx - rx, cy - ry - 6}, {cx + rx, cy - ry - 9}, 3.5f, kInk);
  }
  return p.to_texture("Reel_Eyes_" + std::to_string(set) + "_" + std::to_string(frame));
}

}  // namespace manja::assets
