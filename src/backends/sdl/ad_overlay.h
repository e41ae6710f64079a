#pragma once
// The ads' test overlays: a full-screen ad over the whole game with its network's name and a
// close (or, on rewarded videos, a skip) control and countdown; banners and MRecs as boxes
// where their networks put them. The app says what is on screen; this lays it out in pixels
// (origin bottom-left, y up) for the interface pass to draw and hit-test.
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/ui_pass.h"
#include "engine/math.h"

namespace manja::sdl {

enum class AdKind { Interstitial, Rewarded, AppOpen };

struct AdScreen {
  struct FullScreen {
    std::string network;
    AdKind kind = AdKind::Interstitial;
    double seconds_left = 0;
  };
  struct View {
    std::string network;
    bool mrec = false;
    // "top-left", "top-center", "top-right", "bottom-left", "bottom-center" (or "bottom"),
    // "bottom-right", "center"; anything else is the bottom centre.
    std::string where;
  };
  std::optional<FullScreen> full_screen;
  std::vector<View> views;
};

struct AdLayout {
  std::vector<OverlayItem> items;  // back to front
  std::vector<HitRegion> hits;     // topmost first
  float scale = 1;                 // pixels per reference unit, for the labels
};

AdLayout lay_out_ads(const AdScreen& screen, int width, int height);

}  // namespace manja::sdl
