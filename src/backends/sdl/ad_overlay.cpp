/*
 * Turns the current ads into an AdLayout of boxes to draw and regions to hit, computed afresh from
 * the ad state and the screen size with nothing kept between calls. Banners and rectangles are
 * laid out first, then any full-screen ad over them. Positions are in pixels with y growing
 * upwards, while text sizes stay in reference units and the layout's scale goes along with them.
 */
#include "backends/sdl/ad_overlay.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace manja::sdl {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Sizes in reference units: a phone's banner and medium rectangle, the controls a thumb hits.
constexpr Vec2 kBanner{640, 100};
constexpr Vec2 kMRec{600, 500};
constexpr float kClose = 120;
constexpr Vec2 kSkip{300, 110};
constexpr float kMargin = 30;

std::string upper(std::string s) {
  // toupper is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const char* kind_name(AdKind k) {
  switch (k) {
    case AdKind::Rewarded:
      return "REWARDED VIDEO";
    case AdKind::AppOpen:
      return "APP OPEN";
    default:
      return "INTERSTITIAL";
  }
}

// Each network gets its own colours, so two ads in a row are told apart at a glance.
Color network_colour(const std::string& network) {
  static constexpr Color kPalette[] = {{0.16f, 0.4f, 0.85f, 1},
                                       {0.5f, 0.25f, 0.75f, 1},
                                       {0.1f, 0.58f, 0.55f, 1},
                                       {0.78f, 0.24f, 0.3f, 1},
                                       {0.85f, 0.52f, 0.12f, 1}};
  unsigned h = 0;
  // The hash depends only on the name, so a network keeps its colour from run to run. Unsigned
  // arithmetic lets long names wrap harmlessly.
  for (char c : network) h = h * 31 + static_cast<unsigned char>(c);
  return kPalette[h % std::size(kPalette)];
}

Color shade(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Rect box_at(Vec2 centre, Vec2 size) {
  return {centre - size * 0.5f, centre + size * 0.5f};
}

// Where a view of `size` pixels goes on a `screen`.
Rect place(const std::string& where, Vec2 size, Vec2 screen) {
  // Starts at bottom centre, which is also where an unknown name ends up. Prefix and suffix are
  // tested separately so they combine: a 640x100 banner at "top_right" on 1920x1080 is centred at
  // (1600, 1030).
  float x = screen.x / 2, y = size.y / 2;
  if (where.starts_with("top")) y = screen.y - size.y / 2;
  if (where == "center") y = screen.y / 2;
  if (where.ends_with("left")) x = size.x / 2;
  if (where.ends_with("right")) x = screen.x - size.x / 2;
  return box_at({x, y}, size);
}

// Items go in from back to front: the dark backdrop, the card, its header strip, the text and last
// the control.
void full_screen(const AdScreen::FullScreen& ad, Vec2 screen, float s, AdLayout& out) {
  const Color colour_of_network = network_colour(ad.network);
  out.items.push_back({{{0, 0}, screen}, shade(colour_of_network, 0.3f), {}, 0, {}, false});
  // The card is capped by a share of the screen and by a scaled size. At 1920x1080 the caps of
  // 1300 and 620 apply; at 1080x1920 the width falls to 928.8 so the card still fits.
  const Vec2 card{std::min(screen.x * 0.86f, 1300 * s), std::min(screen.y * 0.6f, 620 * s)};
  const Rect c = box_at(screen * 0.5f, card);
  const float row = card.y / 4;
  out.items.push_back({c, colour_of_network, {}, 0, {}, false});
  out.items.push_back(
      {{{c.min.x, c.max.y - row}, c.max}, shade(colour_of_network, 0.6f), {}, 0, {}, false});
  // Rows count down from the top of the card, so row 0 lies on the header strip. The box is fully
  // transparent and only the text shows.
  auto line = [&](int i, std::string text, float size) {
    const float top = c.max.y - row * static_cast<float>(i);
    out.items.push_back(
        {{{c.min.x, top - row}, {c.max.x, top}}, {0, 0, 0, 0}, std::move(text), size});
  };
  line(0, "TEST AD", 90);
  line(1, upper(ad.network) + " NETWORK", 52);
  line(2, kind_name(ad.kind), 44);

  // Rounded up so the countdown shows 1 until the time has run out, and never a negative number.
  const int left = static_cast<int>(std::ceil(std::max(0.0, ad.seconds_left)));
  Rect control;
  std::string label;
  Color colour;
  // A rewarded ad gets a wide SKIP at the bottom right, the other kinds a square X at the top
  // right. The control is laid out whatever time is left.
  if (ad.kind == AdKind::Rewarded) {
    line(3, "Reward in " + std::to_string(left) + " s", 44);
    const Vec2 size = kSkip * s;
    control = box_at({screen.x - kMargin * s - size.x / 2, kMargin * s + size.y / 2}, size);
    label = "SKIP";
    colour = {0.98f, 0.6f, 0.1f, 1};
  } else {
    line(3, "Closes in " + std::to_string(left) + " s", 36);
    const float size = kClose * s;
    control = box_at({screen.x - kMargin * s - size / 2, screen.y - kMargin * s - size / 2},
                     {size, size});
    label = "X";
    colour = {0.88f, 0.3f, 0.25f, 1};
  }
  out.items.push_back({control, colour, label, 56});
  // The close region must precede the blocker, which spans the whole screen and so contains the
  // control too.
  out.hits.push_back({HitKind::AdClose, {}, control, s});
  out.hits.push_back({HitKind::Blocker, {}, {{0, 0}, screen}, s});
}

}  // namespace

AdLayout lay_out_ads(const AdScreen& ad_screen, int width, int height) {
  AdLayout out;
  const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  // Phone ads keep their physical size: scale by the short side.
  const float s = std::min(screen.x, screen.y) / 1080.0f;
  // A 1280x720 window gives 0.667, which makes a banner about 427x67 pixels.
  out.scale = s;
  for (const auto& v : ad_screen.views) {
    const Rect r = place(v.where, (v.mrec ? kMRec : kBanner) * s, screen);
    const std::string label = v.mrec ? "TEST AD\n" + upper(v.network) + "\nMREC"
                                     : "TEST AD  " + upper(v.network) + "  BANNER";
    out.items.push_back({r, {0.93f, 0.93f, 0.9f, 1}, {}, 0, {}, false});
    // Inset by 3 pixels at any scale, so the pale box behind shows as a thin border.
    out.items.push_back({{r.min + Vec2{3, 3}, r.max - Vec2{3, 3}},
                         {0.2f, 0.45f, 0.85f, 1},
                         label,
                         v.mrec ? 48.0f : 40.0f,
                         {1, 1, 1, 1},
                         false});
    // The view takes the presses on its own area, so they don't count for what lies beneath.
    out.hits.push_back({HitKind::Blocker, {}, r, s});
  }
  if (ad_screen.full_screen) {
    // The full-screen ad covers the views too; its regions come first.
    AdLayout top;
    // Laid out separately because its two lists join at opposite ends: items after the views' own,
    // hits before them.
    full_screen(*ad_screen.full_screen, screen, s, top);
    out.items.insert(out.items.end(), top.items.begin(), top.items.end());
    out.hits.insert(out.hits.begin(), top.hits.begin(), top.hits.end());
  }
  return out;
}

}  // namespace manja::sdl
