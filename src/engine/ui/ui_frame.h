#pragma once
// One frame of the interface laid out for a screen, by the engine, with no GL: what to draw
// (ops, in order), what a player sees (elements: the console's `ui`, the layout tests) and
// where a pointer lands (hits, topmost first). A backend draws the ops as they are and hit
// tests against the frame it drew, so input meets exactly what is on screen; headless runs
// lay out the same frame on demand.
//
// Every canvas is laid out in sort order, its objects depth first (children over parents,
// later siblings over earlier ones). A modal panel dims and blocks everything before it.
// Coordinates are window pixels from the bottom-left corner, y up.
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/texture.h"
#include "engine/ui/look.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"

namespace manja::engine {

class World;
class Canvas;
class Panel;

struct DrawOp {
  enum class Kind {
    Quad,    // the texture (or plain colour) over rect, turned by angle about its centre
    Sliced,  // the texture's corners kept at `border` pixels, its middle stretched
    Text,    // markup laid out in rect; an icon, when set, drawn just before the text
    Fan,     // a pie of `fill` of a full turn, clockwise from the top
  };
  Kind kind = Kind::Quad;
  TexturePtr texture;  // null: plain colour
  Rect rect;
  float angle = 0;
  Color colour{1, 1, 1, 1};
  Vec2 uv_min{0, 0}, uv_max{1, 1};  // u right, v down from the picture's top
  float border = 0;                 // Sliced: on screen, pixels
  float texture_border = 0;         // Sliced: in the picture, pixels
  std::optional<Rect> clip;
  float fill = 1;  // Fan

  // Text
  std::string text;
  float px = 0;            // base font size in pixels
  float markup_scale = 1;  // pixels per <size=N> unit
  TextAlignment align = TextAlignment::MiddleCenter;
  bool bold = false;
  Color outline{0, 0, 0, 0};  // alpha 0: none
  TexturePtr icon;
  float icon_size = 0;  // pixels
  Color icon_colour{1, 1, 1, 1};
};

struct UiElement {
  Handle object;
  Handle control;    // the control it belongs to (itself, or the button a face sits on)
  std::string path;  // object names from the canvas down, joined by '/'
  std::string kind;  // button | toggle | slider | label | image | panel
  Rect rect;
  std::string text;  // plain, without markup
  float px = 0;
  std::optional<Color> fg, bg;
  Style style = Style::None;
  Icon icon = Icon::None;
  bool hit = false;  // a click at its centre would reach its control, and it is usable
  bool fits = true;  // its text is drawn whole inside its box at no less than 12 dp
};

enum class HitKind { Button, Slider, Joystick, Scroll, Blocker };

struct HitRegion {
  HitKind kind;
  Handle object;  // the control's (or list's) object; none for a modal's blocker
  Rect rect;
  std::optional<Rect> clip;
  float scale = 1;    // pixels per canvas unit
  Vec2 origin{0, 0};  // the canvas's corner, pixels
  bool contains(Vec2 p) const { return rect.contains(p) && (!clip || clip->contains(p)); }
};

struct UiFrame {
  Screen screen;
  std::vector<DrawOp> ops;
  std::vector<UiElement> elements;
  std::vector<HitRegion> hits;  // topmost first

  // The topmost control or blocker under a point (lists are skipped); null when none.
  const HitRegion* top_at(Vec2 px) const;
  // The topmost scrolling list under a point.
  const HitRegion* list_at(Vec2 px) const;
  const HitRegion* region_of(Handle object) const;
  // Whether a control would take a pointer at its centre (shown, not behind a dialog).
  bool reachable(Handle control) const;
};

// Lays out every shown canvas of the world for the screen (and tells each canvas its scale
// and orientation, so scripts reading canvas units agree with what is drawn). `scene_age`,
// real seconds since the scene started, draws its short fade-in over everything. The
// elements cost a path and a plain text for every object; a renderer, which needs only the
// ops and hits, skips them. Placed lists each element's object, control, kind and rectangle
// only, and draws nothing (no ops, hits, texts or paths): for scripts that only ask where the
// interface lies, which is the same with every mode.
enum class Elements { Listed, Skipped, Placed };
UiFrame lay_out(World& world, const Screen& screen, double scene_age = 1e9,
                Elements elements = Elements::Listed);

// Canvases by sort order (the drawing order; equal orders keep creation order).
std::vector<Canvas*> canvases_in_order(World& world);

// The modal panel shown on top, or null.
Panel* topmost_modal(World& world);
// The back key's first taker: clicks the close control of the topmost modal panel when it
// is shown and usable, and then keeps the press from the scripts. False when nothing took it.
bool dispatch_back(World& world);

}  // namespace manja::engine
