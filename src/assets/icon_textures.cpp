// The interface's icons, drawn in code at 96x96: white line icons for the controls (the
// button's colour shows through around them) and coloured ones for what counts (coins,
// stars, cut kites) and what is shown (a kite, a face).
#include <cmath>
#include <iterator>

#include "assets/procedural.h"
#include "engine/ui/look.h"

namespace manja::assets {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSize = 96;
const Rgba kInk = hex(0xffffff);

// An arc of width w from `from` to `to` degrees (0 = up, clockwise).
void arc(Pixmap& p, float cx, float cy, float r, float from, float to, float w, Rgba c) {
  // One straight piece for every 6 degrees, at least four: the 240 degrees of the help icon's hook
  // make 40. The pieces have round ends, so the joints leave no notches.
  const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 6));
  for (int i = 0; i < steps; ++i) {
    const float a0 = (from + (to - from) * i / steps) * kPi / 180;
    const float a1 = (from + (to - from) * (i + 1) / steps) * kPi / 180;
    p.line({cx + r * std::sin(a0), cy - r * std::cos(a0)},
           {cx + r * std::sin(a1), cy - r * std::cos(a1)}, w, c);
  }
}

// Ten corners 36 degrees apart, outer and inner by turns, beginning with an outer one straight up
// at (cx, cy - outer).
std::vector<Pt> star_points(float cx, float cy, float outer, float inner) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = i * kPi / 5, r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
  }
  return pts;
}

void diamond(Pixmap& p, float cx, float cy, float rx, float ry, Rgba c) {
  p.polygon({{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}}, c);
}

using Draw = void (*)(Pixmap&);

// The light disc is smaller and sits 2 units higher than the dark one, which leaves a rim 2 units
// thick at the top and 6 at the bottom.
void coin(Pixmap& p) {
  p.disc(48, 48, 44, hex(0xb7791f));
  p.disc(48, 46, 40, hex(0xf6c343));
  p.ring(48, 46, 26, 31, hex(0xdb9e2a));
  p.disc(38, 34, 8, hex(0xffffff, 0.55f));
}

// The dark star must come first: the smaller, slightly raised one covers all but its rim.
void star(Pixmap& p) {
  p.polygon(star_points(48, 52, 46, 19), hex(0xb7791f));
  p.polygon(star_points(48, 50, 42, 17), hex(0xffd60a));
}

void cut_kite(Pixmap& p) {
  diamond(p, 44, 40, 30, 38, hex(0x7f1d1d));
  diamond(p, 44, 39, 26, 34, hex(0xef4444));
  // The spars end on the corners of the inner diamond: 39 - 34 = 5 and 39 + 34 = 73 down, 44 - 26
  // = 18 and 44 + 26 = 70 across. Move them together with it.
  p.line({44, 5}, {44, 73}, 3, hex(0x7f1d1d));
  p.line({18, 39}, {70, 39}, 3, hex(0x7f1d1d));
  // The cut string, broken, with the cut mark across it.
  p.line({44, 73}, {56, 84}, 4, hex(0xffffff));
  p.line({66, 90}, {74, 94}, 4, hex(0xffffff));
  p.line({52, 94}, {76, 76}, 5, hex(0xfacc15));
}

// Eight thick spokes make the teeth and the ring joins them. A spoke starts at radius 26 and its
// round end reaches in to 19, so the hole of radius 13 stays open.
void gear(Pixmap& p) {
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    p.line({48 + 26 * std::sin(a), 48 - 26 * std::cos(a)},
           {48 + 42 * std::sin(a), 48 - 42 * std::cos(a)}, 14, kInk);
  }
  p.ring(48, 48, 13, 31, kInk);
}

void info(Pixmap& p) {
  p.ring(48, 48, 36, 44, kInk);
  p.disc(48, 28, 6, kInk);
  p.rect(43, 40, 53, 72, kInk);
}

void help(Pixmap& p) {
  p.ring(48, 48, 36, 44, kInk);
  // The hook runs over the top and ends near (52, 49), close to where the short tail starts, so
  // the two strokes join.
  arc(p, 48, 38, 12, -80, 160, 8, kInk);
  p.line({54, 48}, {48, 56}, 8, kInk);
  p.disc(48, 70, 5, kInk);
}

void close(Pixmap& p) {
  p.line({22, 22}, {74, 74}, 13, kInk);
  p.line({74, 22}, {22, 74}, 13, kInk);
}

void speaker(Pixmap& p) {
  p.polygon({{14, 36}, {32, 36}, {54, 16}, {54, 80}, {32, 60}, {14, 60}}, kInk);
}

void sound(Pixmap& p) {
  speaker(p);
  // 90 degrees points right, so 40 to 140 opens both waves to the right, centred on the speaker's
  // edge at x = 54.
  arc(p, 54, 48, 16, 40, 140, 6, kInk);
  arc(p, 54, 48, 30, 40, 140, 6, kInk);
}

// A phone's outline.
void phone(Pixmap& p, Rgba c) {
  // Four bars rather than a filled shape, so that the button's colour shows through the screen.
  p.rect(32, 14, 64, 21, c);
  p.rect(32, 75, 64, 82, c);
  p.rect(32, 14, 38, 82, c);
  p.rect(58, 14, 64, 82, c);
}

void vibration_on(Pixmap& p) {
  phone(p, kInk);
  // The sign of side mirrors the zigzag: it starts at x = 22 or 74 and its kinks go outward to 16
  // or 80.
  for (int side : {-1, 1}) {
    const float x = 48 + side * 26.0f;
    p.line({x, 30}, {x + side * 6.0f, 40}, 5, kInk);
    p.line({x + side * 6.0f, 40}, {x, 50}, 5, kInk);
    p.line({x, 50}, {x + side * 6.0f, 60}, 5, kInk);
  }
}

void vibration_off(Pixmap& p) {
  // The phone is fainter than the slash, which is drawn last at full strength so that it stands
  // out.
  phone(p, hex(0xffffff, 0.6f));
  p.line({18, 84}, {78, 12}, 8, kInk);
}

void play(Pixmap& p) {
  p.polygon({{30, 16}, {80, 48}, {30, 80}}, kInk);
}

void pause(Pixmap& p) {
  p.rounded_rect(24, 18, 40, 78, 4, kInk);
  p.rounded_rect(56, 18, 72, 78, 4, kInk);
}

void home(Pixmap& p) {
  p.polygon({{48, 12}, {86, 46}, {76, 46}, {76, 82}, {20, 82}, {20, 46}, {10, 46}}, kInk);
}

void restart(Pixmap& p) {
  // The arc leaves 80 degrees open at the top. It ends at 320 degrees, near (30, 29), which lies
  // inside the arrowhead drawn next.
  arc(p, 48, 50, 28, 40, 320, 11, kInk);
  p.polygon({{22, 14}, {46, 26}, {24, 42}}, kInk);
}

void chevron(Pixmap& p, bool right) {
  // The sign mirrors the chevron about x = 48: the tip is at 64 for right and at 32 for left.
  const float s = right ? 1.0f : -1.0f;
  p.line({48 - 14 * s, 18}, {48 + 16 * s, 48}, 13, kInk);
  p.line({48 + 16 * s, 48}, {48 - 14 * s, 78}, 13, kInk);
}

void next(Pixmap& p) {
  chevron(p, true);
}

void prev(Pixmap& p) {
  chevron(p, false);
}

void shop(Pixmap& p) {
  // The handle's ends come down to y = 36, just below the bag's top edge at 34, so the bag covers
  // them.
  arc(p, 48, 36, 16, -90, 90, 7, kInk);
  p.rounded_rect(18, 34, 78, 84, 8, kInk);
}

void video(Pixmap& p) {
  p.rounded_rect(10, 26, 64, 70, 8, kInk);
  p.polygon({{66, 40}, {86, 28}, {86, 68}, {66, 56}}, kInk);
}

void tick(Pixmap& p) {
  p.line({16, 50}, {38, 72}, 13, kInk);
  p.line({38, 72}, {80, 26}, 13, kInk);
}

void lock(Pixmap& p) {
  arc(p, 48, 40, 18, -90, 90, 8, kInk);
  // The shackle's half circle stops at y = 40; these two short bars carry it down into the body,
  // which begins at 44.
  p.rect(30, 38, 34, 46, kInk);
  p.rect(62, 38, 66, 46, kInk);
  p.rounded_rect(20, 44, 76, 86, 8, kInk);
}

void share(Pixmap& p) {
  p.line({28, 48}, {68, 24}, 6, kInk);
  p.line({28, 48}, {68, 72}, 6, kInk);
  p.disc(28, 48, 12, kInk);
  p.disc(68, 24, 12, kInk);
  p.disc(68, 72, 12, kInk);
}

void rate(Pixmap& p) {
  p.polygon(star_points(48, 52, 42, 17), kInk);
}

void more(Pixmap& p) {
  // Squares of 28 units at steps of 36 leave gaps of 8 and span 16 to 80, centred on the icon.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      p.rounded_rect(16 + 36.0f * i, 16 + 36.0f * j, 44 + 36.0f * i, 44 + 36.0f * j, 6, kInk);
}

void gift(Pixmap& p) {
  p.rounded_rect(14, 38, 82, 84, 6, hex(0xef4444));
  // The lid overhangs the box by 4 units on each side. The ribbon has to follow both, as it runs
  // down across them.
  p.rect(10, 30, 86, 44, hex(0xdc2626));
  p.rect(42, 30, 54, 84, hex(0xfacc15));
  p.disc(38, 24, 10, hex(0xfacc15));
  p.disc(58, 24, 10, hex(0xfacc15));
}

void spin(Pixmap& p) {
  p.disc(48, 48, 40, kInk);
  static constexpr uint32_t kColours[] = {0xef4444, 0xf59e0b, 0x10b981, 0x3b82f6};
  // Eight wedges of 45 degrees share four colours, so opposite wedges match. Their radius of 34
  // leaves a white rim 6 units wide, and the hub then covers the point where they meet.
  for (int i = 0; i < 8; ++i) p.sector(48, 48, 34, i * 45.0f, i * 45.0f + 45, hex(kColours[i % 4]));
  p.disc(48, 48, 7, kInk);
}

// The yellow and red triangles cover the upper right and lower left quarters of the blue diamond
// and share its corners. app_icon draws this too, so a change here also alters the application's
// icon.
void kite(Pixmap& p) {
  diamond(p, 48, 40, 32, 36, hex(0x1d4ed8));
  p.polygon({{48, 4}, {80, 40}, {48, 40}}, hex(0xfacc15));
  p.polygon({{48, 40}, {16, 40}, {48, 76}}, hex(0xef4444));
  p.line({48, 76}, {54, 92}, 3, kInk);
}

void face(Pixmap& p) {
  p.disc(48, 48, 40, hex(0xfacc15));
  p.disc(34, 40, 6, hex(0x1f2937));
  p.disc(62, 40, 6, hex(0x1f2937));
  // Angles 110 to 250 pass through 180, the bottom of the circle, which makes the arc a smile.
  arc(p, 48, 50, 20, 110, 250, 6, hex(0x1f2937));
}

void arrow(Pixmap& p, bool down) {
  // The sign flips the arrow about y = 48: pointing down, its tip is at 86, and pointing up, at
  // 10.
  const float s = down ? 1.0f : -1.0f;
  p.line({48, 48 - 34 * s}, {48, 48 + 12 * s}, 13, kInk);
  p.polygon({{22, 48 + 6 * s}, {74, 48 + 6 * s}, {48, 48 + 38 * s}}, kInk);
}

void pull(Pixmap& p) {
  arrow(p, true);
}

void let_out(Pixmap& p) {
  arrow(p, false);
}

void tap(Pixmap& p) {
  p.disc(48, 48, 20, kInk);
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    p.line({48 + 28 * std::sin(a), 48 - 28 * std::cos(a)},
           {48 + 42 * std::sin(a), 48 - 42 * std::cos(a)}, 6, kInk);
  }
}

void no_net(Pixmap& p) {
  // Each arc spans 45 degrees either side of straight up, all centred on the dot at the bottom.
  for (float r : {16.0f, 30.0f, 44.0f}) arc(p, 48, 78, r, -45, 45, 7, kInk);
  p.disc(48, 78, 6, kInk);
  p.line({14, 14}, {82, 82}, 8, hex(0xef4444));
}

// Plain pointers to a literal and a function, so the table can be constexpr and an entry is cheap
// to copy.
struct IconRecipe {
  const char* name;
  Draw draw;
};

// In the order of engine::Icon, after None.
constexpr IconRecipe kIcons[] = {
    {"Icon_Coin", coin},
    {"Icon_Star", star},
    {"Icon_Cut_Kite", cut_kite},
    {"Icon_Gear", gear},
    {"Icon_Info", info},
    {"Icon_Help", help},
    {"Icon_Close", close},
    {"Icon_Sound", sound},
    {"Icon_Vibration_On", vibration_on},
    {"Icon_Vibration_Off", vibration_off},
    {"Icon_Play", play},
    {"Icon_Pause", pause},
    {"Icon_Home", home},
    {"Icon_Restart", restart},
    {"Icon_Next", next},
    {"Icon_Prev", prev},
    {"Icon_Shop", shop},
    {"Icon_Video", video},
    {"Icon_Tick", tick},
    {"Icon_Lock", lock},
    {"Icon_Share", share},
    {"Icon_Rate", rate},
    {"Icon_More", more},
    {"Icon_Gift", gift},
    {"Icon_Spin", spin},
    {"Icon_Kite", kite},
    {"Icon_Face", face},
    {"Icon_Pull", pull},
    {"Icon_Let_Out", let_out},
    {"Icon_Tap", tap},
    {"Icon_No_Net", no_net},
};
// The added one stands for None, which has no picture. Only the count is checked: two swapped rows
// would still compile and show the wrong icons.
static_assert(std::size(kIcons) + 1 == engine::kIconCount, "one picture for every icon");

}  // namespace

// Paints nothing itself: each recipe carries a function that makes its picture when called.
std::vector<Recipe> icon_recipes() {
  std::vector<Recipe> out;
  for (const auto& icon : kIcons) {
    // The function captures this copy by value, so it does not depend on the loop's variable after
    // the loop has moved on.
    const IconRecipe r = icon;
    out.push_back({r.name, kSize, kSize, [r] {
                     Pixmap p(kSize, kSize);
                     r.draw(p);
                     return p.to_texture(r.name);
                   }});
  }
  return out;
}

std::shared_ptr<engine::Texture> app_icon(int size, bool maskable) {
  Pixmap p(size, size);
  // The icons are drawn on a 96-unit square. A maskable icon's sky fills it (a launcher cuts
  // its own shape and keeps at least the middle 80 %); the other is a rounded tile.
  p.place(size / 96.0f);
  if (maskable)
    p.vertical_gradient(hex(0x38bdf8), hex(0xfde68a));
  else
    p.rounded_rect(3, 3, 93, 93, 20, hex(0x38bdf8));
  // Drawn before the second place call, so its position and radius are still in units of the whole
  // icon.
  p.disc(72, 24, maskable ? 9 : 8, hex(0xfde68a));
  // The kite a little smaller than on a button, inside what any mask keeps.
  const float inner = maskable ? 0.66f : 0.74f;
  // Shrinks the kite and centres it with equal margins. For size 512 and inner 0.66, the scale is
  // 3.52 and the offset 87.04 pixels, so its 96 units take up about 338 pixels.
  p.place(size / 96.0f * inner, {size * (1 - inner) / 2, size * (1 - inner) / 2});
  kite(p);
  return p.to_texture(maskable ? "App_Icon_Maskable" : "App_Icon");
}

// Reads the same table as icon_recipes, so names and recipes come in the same order.
std::vector<std::string> icon_names() {
  std::vector<std::string> out;
  for (const auto& icon : kIcons) out.push_back(icon.name);
  return out;
}

}  // namespace manja::assets
