// Pictures of the interface: white key, card and round shapes (the renderer tints them),
// the selection frame, the joystick, the fortune wheel, tabs and a soft glow.
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/procedural.h"

namespace manja::assets {
namespace {

// Drawn to be sliced: 30 px corners, a darker lip at the bottom and a soft shine on top, so a
// button reads as pressable at any size.
std::shared_ptr<engine::Texture> key() {
  // Painted from back to front: the shadow reaches down to 96, the grey lip to 90 and the white
  // face to 84, so 6 px of each lower layer show beneath the next.
  Pixmap p(96, 96);
  p.rounded_rect(0, 4, 96, 96, 30, hex(0x000000, 0.28f));
  p.rounded_rect(0, 0, 96, 90, 30, hex(0xb4b4b4));
  p.rounded_rect(0, 0, 96, 84, 30, hex(0xffffff));
  p.rounded_rect(10, 6, 86, 34, 16, hex(0xffffff, 0.35f));
  return p.to_texture("UI_Key");
}

std::shared_ptr<engine::Texture> card() {
  Pixmap p(96, 96);
  // The shadow reaches 3 px below the white face, whose bottom is at 93.
  p.rounded_rect(0, 3, 96, 96, 30, hex(0x000000, 0.25f));
  p.rounded_rect(0, 0, 96, 93, 30, hex(0xffffff));
  return p.to_texture("UI_Card");
}

std::shared_ptr<engine::Texture> round() {
  Pixmap p(128, 128);
  p.disc(64, 67, 62, hex(0x000000, 0.28f));
  p.disc(64, 63, 61, hex(0xffffff));
  return p.to_texture("UI_Round");
}

// A gold rim around a clear middle: the selection mark, sliced.
std::shared_ptr<engine::Texture> frame() {
  Pixmap p(96, 96);
  // The rim is worked out per pixel as coverage beyond the inner rounded square times coverage
  // within the outer one, so the middle stays transparent.
  const float inner = 20;  // the clear middle's corner radius
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      // How far the pixel lies outside the box of the inner corners' centres, which spans 29 to
      // 66; 0 within it. Along a straight side only one of dx and dy counts, and in a corner both
      // do, which rounds it.
      const float dx = std::max({9 + inner - x, 0.0f, x - (86 - inner)});
      const float dy = std::max({9 + inner - y, 0.0f, y - (86 - inner)});
      const float d = std::sqrt(dx * dx + dy * dy) - inner;  // > 0 outside the middle
      // The same for the outer edge, with a corner radius of 30 and centres at 30 and 66.
      const float ox = std::max({30.0f - x, 0.0f, x - 66.0f}),
                  oy = std::max({30.0f - y, 0.0f, y - 66.0f});
      const float outside = std::sqrt(ox * ox + oy * oy) - 30;  // > 0 beyond the rounded edge
      // On row 48, column 0 gets 0.5, columns 1 to 9 get 1 and column 10 gets 0: a soft outer edge
      // and a rim about 10 px wide.
      const float k = std::clamp(d + 1, 0.0f, 1.0f) * std::clamp(0.5f - outside, 0.0f, 1.0f);
      if (k > 0) p.blend(x, y, hex(0xffd60a), k);
    }
  return p.to_texture("UI_Frame");
}

std::shared_ptr<engine::Texture> joystick_base() {
  Pixmap p(128, 128);
  p.disc(64, 64, 63, hex(0x000000, 0.25f));
  p.ring(64, 64, 56, 63, hex(0xffffff, 0.8f));
  p.ring(64, 64, 30, 32, hex(0xffffff, 0.3f));
  return p.to_texture("Joystick_Base");
}

std::shared_ptr<engine::Texture> joystick_handle() {
  Pixmap p(64, 64);
  p.disc(32, 33, 30, hex(0x000000, 0.3f));
  p.disc(32, 32, 29, hex(0xf5f5f5));
  p.disc(28, 26, 14, hex(0xffffff, 0.8f));
  // The grey edge goes on last, over the highlight and the face.
  p.ring(32, 32, 27, 29, hex(0x9aa5b1));
  return p.to_texture("Joystick_Handle");
}

std::shared_ptr<engine::Texture> joystick_arrow() {
  Pixmap p(128, 128);
  // The canvas is as large as the base's, so laid over it at the same scale the arrow sits at the
  // top of the rim.
  p.polygon({{64, 2}, {78, 18}, {50, 18}}, hex(0xffd166, 0.95f));
  return p.to_texture("Joystick_Arrow");
}

std::shared_ptr<engine::Texture> wheel_disc() {
  static constexpr std::array<uint32_t, 8> kColours = {0xe63946, 0xf4a261, 0xe9c46a, 0x2a9d8f,
                                                       0x457b9d, 0x8338ec, 0xff006e, 0x06d6a0};
  Pixmap p(256, 256);
  p.disc(128, 128, 127, hex(0x5c3d1e));
  for (int i = 0; i < 8; ++i)
    p.sector(128, 128, 116, i * 45.0f - 22.5f, i * 45.0f + 22.5f, hex(kColours[size_t(i)]));
  for (int i = 0; i < 8; ++i) {
    // The same half-slice offset as the sectors above, so the lines fall on the borders between
    // colours; change both together.
    const float a = (i * 45.0f - 22.5f) * 3.14159265f / 180;
    p.line({128, 128}, {128 + 116 * std::sin(a), 128 - 116 * std::cos(a)}, 2.5f, hex(0xfff3d6));
  }
  for (int i = 0; i < 16; ++i) {
    const float a = i * 22.5f * 3.14159265f / 180;
    // Sixteen studs at radius 121, within the brown rim that the sectors leave between 116 and
    // 127.
    p.disc(128 + 121 * std::sin(a), 128 - 121 * std::cos(a), 3, hex(0xffe08a));
  }
  // The hub covers the point where the eight lines meet, so it must come after them.
  p.disc(128, 128, 18, hex(0xfff3d6));
  p.disc(128, 128, 12, hex(0xc9184a));
  return p.to_texture("Wheel_Disc");
}

std::shared_ptr<engine::Texture> wheel_pointer() {
  Pixmap p(64, 80);
  p.polygon({{4, 4}, {60, 4}, {32, 76}}, hex(0x5c3d1e));
  p.polygon({{12, 9}, {52, 9}, {32, 64}}, hex(0xffd166));
  return p.to_texture("Wheel_Pointer");
}

std::shared_ptr<engine::Texture> wheel_shine() {
  Pixmap p(256, 256);
  // Twelve rays, each 12 degrees wide in a step of 30, leave 18 clear degrees between them.
  for (int i = 0; i < 12; ++i)
    p.sector(128, 128, 127, i * 30.0f, i * 30.0f + 12, hex(0xfff3b0, 0.35f));
  return p.to_texture("Wheel_Shine");
}

std::shared_ptr<engine::Texture> tab(bool selected) {
  Pixmap p(128, 48);
  p.rounded_rect(0, 0, 128, 48, 14, selected ? hex(0xffb703) : hex(0x8d99ae));
  p.rounded_rect(6, 4, 122, 20, 8, hex(0xffffff, 0.35f));
  return p.to_texture(selected ? "Tab_Selected" : "Tab_Normal");
}

std::shared_ptr<engine::Texture> glow() {
  Pixmap p(64, 64);
  // Sixteen faint discs with radii from 31 down to 1 lie on top of each other: the edge is under
  // one of them and the centre under all, so the glow fades outwards.
  for (int r = 31; r > 0; r -= 2) p.disc(32, 32, static_cast<float>(r), hex(0xffffff, 0.06f));
  return p.to_texture("UI_Glow");
}

}  // namespace

// Each row repeats the name and size that its painting function uses, so a change to either must
// be made in both places.
std::vector<Recipe> interface_recipes() {
  return {{"Joystick_Base", 128, 128, joystick_base},
          {"Joystick_Handle", 64, 64, joystick_handle},
          {"Joystick_Arrow", 128, 128, joystick_arrow},
          {"Wheel_Disc", 256, 256, wheel_disc},
          {"Wheel_Shine", 256, 256, wheel_shine},
          {"Wheel_Pointer", 64, 80, wheel_pointer},
          {"Tab_Normal", 128, 48, [] { return tab(false); }},
          {"Tab_Selected", 128, 48, [] { return tab(true); }},
          {"UI_Glow", 64, 64, glow},
          {"UI_Key", 96, 96, key},
          {"UI_Card", 96, 96, card},
          {"UI_Round", 128, 128, round},
          {"UI_Frame", 96, 96, frame}};
}

}  // namespace manja::assets
