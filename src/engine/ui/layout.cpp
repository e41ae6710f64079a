// Lays the interface out: every shown canvas in order, each object as the theme draws it.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/game_object.h"
#include "engine/i18n/language.h"
#include "engine/material.h"
#include "engine/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look.h"
#include "engine/ui/panel.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/slider_shape.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_frame.h"
#include "engine/world.h"

namespace manja::engine {
namespace {

// The reference layout: landscape 1920x1080, portrait the same turned.
constexpr Vec2 kLandscape{1920, 1080};
constexpr double kFadeSeconds = 0.3;

// Moves every side in by `by`, so width and height each lose twice that: 100 by 40 shrunk by 4
// becomes 92 by 32. Keep `by` below half the shorter side, or min passes max.
Rect shrink(Rect r, float by) {
  return {r.min + Vec2{by, by}, r.max - Vec2{by, by}};
}

Rect square_in(Rect r, float k = 1) {
  const float side = std::min(r.size().x, r.size().y) * k;
  const Vec2 c = r.center();
  return {c - Vec2{side, side} * 0.5f, c + Vec2{side, side} * 0.5f};
}

// No value in a means unclipped, so b alone applies. Rectangles that do not meet give an empty one
// rather than an inverted one: 0..10 against 20..30 first yields min 20 and max 10, then max is
// raised to 20.
std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
  if (!a) return b;
  Rect r{glm::max(a->min, b.min), glm::min(a->max, b.max)};
  r.max = glm::max(r.max, r.min);
  return r;
}

// The live children, without the list Transform::children() makes.
template <typename F>
void each_child(const Transform& t, F&& visit) {
  for (size_t i = 0; i < t.child_count(); ++i)
    if (Transform* c = t.child(i)) visit(*c);
}

// What of an object the layout reads, found in one pass over its components: of each type
// the first not being destroyed, as get_component finds it.
struct Parts {
  RectTransform* rt = nullptr;
  Look* look = nullptr;
  Panel* panel = nullptr;
  Button* button = nullptr;
  Image* image = nullptr;
  RawImage* raw = nullptr;
  Slider* slider = nullptr;
  Text* text = nullptr;
  ParticleSystem* particles = nullptr;
  Stack* stack = nullptr;
  ScrollList* list = nullptr;
};

// Matches the exact dynamic type, so an object of a class derived from T is not taken. It returns
// true even when the slot is already filled: the component has been recognised, the first one
// stays, and the chain of tests in parts_of stops there.
template <typename T>
bool take(Component* c, const std::type_info& type, T*& slot) {
  if (&type != &typeid(T)) return false;
  if (!slot) slot = static_cast<T*>(c);
  return true;
}

Parts parts_of(const GameObject& o) {
  Parts p;
  for (const auto& owned : o.components()) {
    Component* c = owned.get();
    if (c->is_destroying()) continue;
    const std::type_info& t = typeid(*c);
    (void)(take(c, t, p.rt) || take(c, t, p.look) || take(c, t, p.text) || take(c, t, p.image) ||
           take(c, t, p.button) || take(c, t, p.raw) || take(c, t, p.panel) ||
           take(c, t, p.slider) || take(c, t, p.particles) || take(c, t, p.stack) ||
           take(c, t, p.list));
  }
  return p;
}

// Where the walk is: the parent's layout and the shifts and turns the Transforms add.
struct Node {
  // Stays unscaled so that children place themselves in the same units as their parent; scale
  // reaches them through to_canvas instead.
  Rect layout;  // canvas units, before scale
  Affine to_canvas;
  Vec2 shift{0, 0};  // Transform positions (a moved knob, the wheel's turned labels)
  float angle = 0;
  Handle control;             // the control this object is part of
  // Set by draw() on the object's own node. Children start from a copy of that node, so texts
  // below a card pick their colours for it, while siblings of the card do not see it.
  std::optional<Color> card;  // the colour of the panel card it lies on
  std::optional<Rect> clip;   // pixels
  std::string path;
};

class Walker {
 public:
  // Listed turns on all three flags, Placed only placed_, and Skipped only drawing_. The drawing
  // methods run in each mode and leave it to op(), hit() and element() to drop what is not wanted.
  Walker(UiFrame& frame, Canvas& canvas, Vec2 origin, float scale, Elements elements)
      : f_(frame),
        th_(theme()),
        canvas_(canvas),
        origin_(origin),
        scale_(scale),
        listed_(elements == Elements::Listed),
        placed_(elements != Elements::Skipped),
        drawing_(elements != Elements::Placed) {}

  // The canvas object itself is not drawn, just its children. The canvas must already have its
  // scale and screen_size, since size() is worked out from them.
  void walk_canvas() {
    Node root;
    root.layout = {{0, 0}, canvas_.size()};
    if (listed_) root.path = canvas_.game_object()->name();
    each_child(*canvas_.transform(), [&](const Transform& c) { walk(c, root, {0, 0}); });
  }

 private:
  // From canvas units to window pixels: with scale 0.5 and origin x 10, a canvas x of 100 lands at
  // 60.
  Rect to_px(Rect r) const { return {origin_ + r.min * scale_, origin_ + r.max * scale_}; }

  // Without drawing, the op is written to a spare that nothing reads.
  DrawOp& op(DrawOp::Kind kind, TexturePtr tex, Rect r, Color c, float angle, const Node& n) {
    // Finish filling in the returned op before asking for another: without drawing, the same spare
    // is handed out each time.
    DrawOp& o = drawing_ ? f_.ops.emplace_back() : spare_;
    o.kind = kind;
    o.texture = std::move(tex);
    o.rect = r;
    o.colour = c;
    o.angle = angle;
    o.clip = n.clip;
    return o;
  }

  void sliced(const TexturePtr& tex, float texture_border, Rect r, Color c, float angle,
              const Node& n) {
    DrawOp& o = op(DrawOp::Kind::Sliced, tex, r, c, angle, n);
    o.texture_border = texture_border;
    // Half of each side is the limit, so opposite corners cannot overlap in a small box. A 100 by
    // 40 box at dp 1 gets min(50, 20, 28) = 20.
    o.border = std::min({r.size().x * 0.5f, r.size().y * 0.5f, 28 * f_.screen.dp()});
  }

  // Drawn whole in its box, and at no less than the smallest size text may have.
  bool fits(const DrawOp& d) const {
    // The small slack lets a size clamped to exactly 12 dp, as caption_px does, pass in spite of
    // float rounding.
    return d.px >= 12 * f_.screen.dp() - 0.05f && text_fits(d, d.rect);
  }

  void hit(HitKind kind, Handle object, Rect r, const Node& n) {
    if (drawing_) hits_.push_back({kind, object, r, n.clip, scale_, origin_});
  }

  // Null unless the frame lists whole elements (texts, colours) that the caller fills in.
  UiElement* element(const GameObject& o, const char* kind, Rect r, const Node& n) {
    // With Placed the entry is still made, with its object, control, kind and rectangle, but null
    // comes back so that callers skip the text and colours.
    if (!placed_) return nullptr;
    UiElement& e = f_.elements.emplace_back();
    e.object = o.handle();
    e.control = n.control;
    e.kind = kind;
    e.rect = r;
    if (!listed_) return nullptr;
    e.path = n.path;
    return &e;
  }

  // A label's text: the theme decides colour, weight and outline from its style and from
  // whether it lies on a panel card or over the 3D view and pictures.
  void label(const GameObject& o, const Text& t, const Look* look, Rect r, float angle,
             const Node& n) {
    if (t.text().empty()) return;
    if (!drawing_) {
      element(o, "label", r, n);
      return;
    }
    // A look with style None gets the weight of body text but does not count as themed below, so
    // the text keeps its own colour.
    const Style style = look && look->style != Style::None ? look->style : Style::Body;
    DrawOp& d = op(DrawOp::Kind::Text, nullptr, r, {}, angle, n);
    d.text = i18n::localize(t.rich_text ? t.text() : strip_markup(t.text()));
    d.px = static_cast<float>(t.font_size) * scale_;
    d.markup_scale = scale_;
    d.align = t.alignment;
    d.bold = style == Style::Title || style == Style::Number;
    const bool themed = look && look->style != Style::None;
    Color bg;
    if (n.card) {
      d.colour = !themed ? t.color : style == Style::Title ? th_.title_text : th_.panel_text;
      bg = *n.card;
    } else {
      // Over the 3D view there is no flat colour behind the text. The outline makes it readable
      // there, and its colour stands in as the background the element reports.
      d.colour = themed ? th_.world_text : t.color;
      d.outline = th_.world_outline;
      bg = th_.world_outline;
    }
    if (look && look->icon != Icon::None) {
      d.icon = th_.icon(look->icon);
      d.icon_colour = th_.tinted(look->icon) ? d.colour : kWhite;
      d.icon_size = std::min(r.size().y, d.px * 1.35f);
    }
    if (look && look->opacity < 1) {
      const float k = std::clamp(look->opacity, 0.0f, 1.0f);
      // Text, outline and icon fade together: opacity 0.5 turns an alpha of 0.8 into 0.4. The
      // element listed below reports the faded colour.
      d.colour.a *= k, d.outline.a *= k, d.icon_colour.a *= k;
    }
    if (UiElement* e = element(o, "label", r, n)) {
      e->text = i18n::localize(t.plain_text());
      e->px = d.px;
      e->fits = fits(d);
      e->fg = d.colour;
      e->bg = bg;
      e->style = style;
      if (look) e->icon = look->icon;
    }
  }

  // A caption as large as the box allows: its height, and its width for the longest word
  // (counted in characters that take room: a vowel sign or virama sits on its letter).
  float caption_px(const std::string& s, Rect box, const Look& look) const {
    // A size set on the look is used as it is, past both the fitting and the 12 to 30 dp limits
    // below.
    if (look.caption_size > 0) return look.caption_size * scale_;
    // The widest word, measured in the bold face a caption is drawn in, at 100 px.
    float widest = 1;
    size_t start = 0;
    // Runs one step past the end so that the last word, which no space follows, is measured too.
    for (size_t i = 0; i <= s.size(); ++i)
      if (i == s.size() || s[i] == ' ') {
        widest = std::max(
            widest, text_width(std::string_view(s).substr(start, i - start), 100, true) / 100);
        start = i + 1;
      }
    // widest is a width per pixel of text size. For a 200 by 60 box and a widest word of 4, the
    // width allows 200 * 0.86 / 4 = 43 and the height 24, so 24 is taken if it lies within 12 to
    // 30 dp. When the lower limit wins, the word may be too wide for its box, which fits() then
    // reports.
    const float by_width = box.size().x * 0.86f / widest;
    return std::clamp(std::min(box.size().y * 0.4f, by_width), 12 * f_.screen.dp(),
                      30 * f_.screen.dp());
  }

  void switch_face(const GameObject& o, const Look& look, Rect r, float angle, const Node& n,
                   const char* kind) {
    if (!drawing_) {
      element(o, kind, r, n);
      return;
    }
    // A pill with the knob at the end it stands for, and what it says beside it.
    const Rect pill{{r.min.x, r.center().y - r.size().y * 0.32f},
                    {r.min.x + r.size().y * 1.5f, r.center().y + r.size().y * 0.32f}};
    sliced(th_.button, th_.button_border, pill, look.on ? th_.switch_on : th_.switch_off, angle, n);
    // In a row 200 by 60 the pill is 90 by 38.4 and the knob about 33 across. The knob's centre
    // lies half the pill's height in from its end: 19.2 from the left when off, 70.8 when on. The
    // caption begins at 102, a fifth of the row's height past the pill.
    const float k = pill.size().y * 0.86f;
    const Vec2 at{look.on ? pill.max.x - pill.size().y * 0.5f : pill.min.x + pill.size().y * 0.5f,
                  pill.center().y};
    op(DrawOp::Kind::Quad, th_.round, {at - Vec2{k, k} * 0.5f, at + Vec2{k, k} * 0.5f},
       {1, 1, 1, 1}, angle, n);
    const Rect rest{{pill.max.x + r.size().y * 0.2f, r.min.y}, r.max};
    const std::string caption = i18n::localize(look.caption);
    DrawOp& d = op(DrawOp::Kind::Text, nullptr, rest, {}, angle, n);
    d.text = caption;
    d.px = std::min(r.size().y * 0.42f, 30 * f_.screen.dp());
    d.align = TextAlignment::MiddleLeft;
    d.bold = true;
    const Color bg = n.card ? *n.card : th_.world_outline;
    d.colour = n.card ? th_.panel_text : th_.world_text;
    if (!n.card) d.outline = th_.world_outline;
    if (look.icon != Icon::None) {
      d.icon = th_.icon(look.icon);
      d.icon_colour = th_.tinted(look.icon) ? d.colour : kWhite;
      d.icon_size = d.px * 1.4f;
    }
    if (UiElement* e = element(o, kind, r, n)) {
      e->text = caption;
      e->px = d.px;
      e->fits = fits(d);
      e->fg = d.colour;
      e->bg = bg;
      e->style = look.style;
      e->icon = look.icon;
    }
  }

  // Draws the face first, then the icon and caption on it. A muted look just borrows the disabled
  // colours: draw() still adds the button's hit region, so the pointer goes on reaching it.
  void themed_button(const GameObject& o, const Button& b, const Look& look, Rect r, float angle,
                     const Node& n) {
    if (!drawing_) {
      element(o, look.toggle ? "toggle" : "button", r, n);
      return;
    }
    const Swatch& sw = b.interactable() && !look.muted ? th_.swatch(look.style) : th_.disabled;
    Color fill = sw.fill;
    Rect shown = r;
    // A press darkens and shrinks what is drawn, while the element and the hit region keep the
    // full rectangle r. The target therefore does not move under the finger.
    if (b.pressed()) {
      fill = shade(fill, 0.8f);
      shown = shrink(r, std::min(r.size().x, r.size().y) * 0.04f);
    }
    if (look.style == Style::Icon)
      op(DrawOp::Kind::Quad, th_.round, square_in(shown), fill, angle, n);
    else
      sliced(th_.button, th_.button_border, shown, fill, angle, n);
    Rect text_box = shrink(shown, shown.size().y * 0.08f);
    const TexturePtr& icon = th_.icon(look.icon);
    const Color icon_tint = th_.tinted(look.icon) ? sw.text : kWhite;
    const std::string caption = i18n::localize(look.caption);
    // Stacking is for keys less than 1.6 times as wide as high: 150 by 100 is stacked, 160 by 100
    // has its icon beside the caption.
    const bool stacked = icon && !caption.empty() && shown.size().x < shown.size().y * 1.6f;
    if (caption.empty()) {
      if (icon) op(DrawOp::Kind::Quad, icon, square_in(shown, 0.62f), icon_tint, angle, n);
    } else if (stacked) {
      // A square key: the icon over its word.
      const float h = shown.size().y;
      const Rect upper{{shown.min.x, shown.min.y + h * 0.42f},
                       {shown.max.x, shown.max.y - h * 0.08f}};
      op(DrawOp::Kind::Quad, icon, square_in(upper, 0.9f), icon_tint, angle, n);
      DrawOp& d = op(DrawOp::Kind::Text, nullptr,
                     {{shown.min.x + h * 0.05f, shown.min.y + h * 0.1f},
                      {shown.max.x - h * 0.05f, shown.min.y + h * 0.42f}},
                     sw.text, angle, n);
      // For a key 100 high the band under the icon is 32 high, so the size is held to 32 / 1.2,
      // about 26.7, even where caption_px would allow 28.
      d.text = caption;
      // No taller than one line of the band under the icon.
      d.px = std::min(caption_px(caption, {{0, 0}, {shown.size().x * 0.9f, h * 0.7f}}, look),
                      h * 0.32f / 1.2f);
      d.bold = true;
    } else {
      DrawOp& d = op(DrawOp::Kind::Text, nullptr, text_box, sw.text, angle, n);
      d.text = caption;
      // With an icon the caption is sized for a box narrower by one box height, which leaves room
      // for the icon on the same line.
      d.px = caption_px(
          caption, icon ? Rect{text_box.min, text_box.max - Vec2{text_box.size().y, 0}} : text_box,
          look);
      d.bold = true;
      if (icon) {
        d.icon = icon;
        d.icon_colour = icon_tint;
        d.icon_size = std::min(d.px * 1.4f, text_box.size().y * 0.9f);
      }
    }
    if (UiElement* e = element(o, look.toggle ? "toggle" : "button", r, n)) {
      e->text = caption;
      // A caption is the last op added in both branches above, so back() is its text. Any op added
      // after the caption would break this. With no caption, back() is the face or the icon, hence
      // the tests for empty.
      e->px = caption.empty() ? 0 : f_.ops.back().px;
      if (!caption.empty()) e->fits = fits(f_.ops.back());
      if (!caption.empty()) e->fg = sw.text, e->bg = sw.fill;
      e->style = look.style;
      e->icon = look.icon;
    }
  }

  void picture_button(const GameObject& o, const Button& b, const Image* img, Rect r, float angle,
                      const Node& n) {
    if (img && img->sprite) {
      Color tint = img->color;
      // The two tints multiply, so a button both pressed and not interactable is drawn at 0.8 *
      // 0.6 = 0.48 of its colour.
      if (b.pressed()) tint = times(tint, {0.8f, 0.8f, 0.8f, 1});
      if (!b.interactable()) tint = times(tint, {0.6f, 0.6f, 0.6f, 1});
      if (img->type == ImageType::Sliced)
        sliced(img->sprite,
               static_cast<float>(std::min(img->sprite->width, img->sprite->height)) * 0.3f, r,
               tint, angle, n);
      else
        op(DrawOp::Kind::Quad, img->sprite, r, tint, angle, n);
    }
    element(o, "button", r, n);
  }

  void filled(const GameObject& o, const Image& img, Rect r, float angle, const Node& n) {
    const float k = img.drawn_fill();
    // White without a sprite is the default look of an image, so it is taken as no colour chosen
    // and the theme's fill is used.
    const Color colour = img.sprite || img.color != kWhite ? img.color : th_.fill;
    if (img.fill_method == FillMethod::Radial360) {
      // A full circle in the track colour goes down first, and the filled share is drawn over it.
      op(DrawOp::Kind::Fan, th_.round, r, th_.track, angle, n).fill = 1;
      op(DrawOp::Kind::Fan, img.sprite, r, colour, angle, n).fill = k;
    } else {
      if (!img.sprite) sliced(th_.card, th_.card_border, r, th_.track, angle, n);
      // Without a sprite the bar is inset so that the track shows as a rim, 4 dp wide but no more
      // than 15% of the height on thin bars.
      Rect part = img.sprite ? r : shrink(r, std::min(4 * f_.screen.dp(), r.size().y * 0.15f));
      Vec2 uv_max{1, 1}, uv_min{0, 0};
      if (img.fill_method == FillMethod::Horizontal) {
        // Box and texture are cut by the same share, so the picture is uncovered rather than
        // squeezed: a fill of 0.25 on a width of 200 draws 50 pixels with u from 0 to 0.25.
        part.max.x = part.min.x + part.size().x * k;
        uv_max.x = k;
      } else {
        // A vertical fill grows from the bottom, and the part drawn takes v from 1 - k to 1.
        part.max.y = part.min.y + part.size().y * k;
        uv_min.y = 1 - k;
      }
      // An empty bar adds no op for the filled part, yet the element is listed all the same.
      if (part.size().x > 0 && part.size().y > 0) {
        if (img.sprite) {
          DrawOp& d = op(DrawOp::Kind::Quad, img.sprite, part, colour, angle, n);
          d.uv_min = uv_min, d.uv_max = uv_max;
        } else {
          sliced(th_.card, th_.card_border, part, colour, angle, n);
        }
      }
    }
    element(o, "image", r, n);
  }

  void image(const GameObject& o, const Image& img, Rect r, float angle, const Node& n) {
    if (img.type == ImageType::Filled) return filled(o, img, r, angle, n);
    // A fully transparent image is neither drawn nor listed. It can still stop the pointer,
    // because draw() decides on blocking without looking at colour. Filled images have returned
    // before this test.
    if (img.color.a <= 0) return;
    if (img.type == ImageType::Sliced && img.sprite) {
      const float b = static_cast<float>(std::min(img.sprite->width, img.sprite->height)) * 0.3f;
      sliced(img.sprite, b, r, img.color, angle, n);
    } else {
      op(DrawOp::Kind::Quad, img.sprite, r, img.color, angle, n);
    }
    element(o, "image", r, n);
  }

  void picture(const GameObject& o, const RawImage& raw, const Button* btn, Rect r, float angle,
               const Node& n) {
    if (!raw.texture || raw.color.a <= 0) return;
    Color c = raw.color;
    if (btn && !btn->interactable()) c = times(c, {0.6f, 0.6f, 0.6f, 1});
    const auto& t = *raw.texture;
    // Raising both sides to at least 1 keeps a texture without a size from causing a division by
    // zero.
    const float pic = static_cast<float>(std::max(1, t.width)) / std::max(1, t.height);
    if (raw.fit == Fit::Screen) {
      // Covers the window, cropped to keep the picture's proportions.
      const Vec2 win{static_cast<float>(f_.screen.width), static_cast<float>(f_.screen.height)};
      const float scr = win.x / std::max(1.0f, win.y);
      DrawOp& d = op(DrawOp::Kind::Quad, raw.texture, {{0, 0}, win}, c, 0, n);
      // A window narrower in shape than the picture loses the picture's sides, a wider one its top
      // and bottom. For a square window and a 2:1 picture keep is 0.5, so u runs from 0.25 to
      // 0.75.
      if (scr < pic) {
        const float keep = scr / pic;
        d.uv_min.x = (1 - keep) / 2, d.uv_max.x = 1 - d.uv_min.x;
      } else {
        const float keep = pic / scr;
        d.uv_min.y = (1 - keep) / 2, d.uv_max.y = 1 - d.uv_min.y;
      }
    } else if (raw.fit == Fit::Contain) {
      const Vec2 size = r.size();
      Vec2 shown = size;
      // The side with room to spare is cut down to the picture's shape: a square picture in a 300
      // by 100 box is drawn 100 by 100, centred.
      if (size.x / std::max(1.0f, size.y) > pic)
        shown.x = size.y * pic;
      else
        shown.y = size.x / pic;
      op(DrawOp::Kind::Quad, raw.texture, {r.center() - shown * 0.5f, r.center() + shown * 0.5f}, c,
         angle, n);
    } else {
      op(DrawOp::Kind::Quad, raw.texture, r, c, angle, n);
    }
    // A backdrop is what it covers: the window.
    if (!btn)
      element(o, "image",
              raw.fit == Fit::Screen ? Rect{{0, 0},
                                            {static_cast<float>(f_.screen.width),
                                             static_cast<float>(f_.screen.height)}}
                                     : r,
              n);
  }

  void slider(const GameObject& o, const Slider& s, Rect r, const Node& n) {
    const SliderShape shape(r);
    const float k = s.normalized_value();
    // Groove, filled part and knob are all multiplied by this, so a slider that cannot be used
    // looks grey and slightly transparent as a whole.
    const Color dim = s.usable() ? kWhite : Color{0.6f, 0.6f, 0.6f, 0.7f};
    sliced(th_.card, th_.card_border, shape.groove, times(th_.track, dim), 0, n);
    // The filled part runs from the groove's start to the knob.
    const Vec2 knob = shape.knob_at(k);
    Rect part = shape.groove;
    if (shape.vertical)
      part.max.y = knob.y;
    else
      part.max.x = knob.x;
    if (part.size().x > 0 && part.size().y > 0)
      sliced(th_.card, th_.card_border, part, times(th_.fill, dim), 0, n);
    const float kr = shape.knob_radius;
    op(DrawOp::Kind::Quad, th_.round, {knob - Vec2{kr, kr}, knob + Vec2{kr, kr}}, dim, 0, n);
    element(o, "slider", r, n);
  }

  void particles(const ParticleSystem& ps, Rect r, const Node& n) {
    if (!drawing_ || !ps.is_playing()) return;
    // Age goes from 0 to 1 over the duration. A looping system keeps the fraction and starts
    // again, while others stop at 1, where the alpha 1 - age * age is 0. The lower limit guards
    // against a duration of zero.
    const float k = static_cast<float>(ps.elapsed() / std::max(0.05f, ps.duration));
    const float age = ps.loop ? k - std::floor(k) : std::min(k, 1.0f);
    // No particle is stored between frames. The same seed gives each one the same direction and
    // reach every time, and age alone moves it. Changing the number or order of draws from s
    // rearranges the whole burst.
    uint32_t s = ps.handle().index * 2654435761u;
    const float coin = 36 * scale_;
    for (int i = 0; i < std::min(ps.max_particles, 60); ++i) {
      s = s * 1664525u + 1013904223u;
      // The upper 24 bits of s become a fraction from 0 up to 1, then an angle within one full
      // turn, in radians; the op below gets it in degrees.
      const float a = static_cast<float>(s >> 8) / 16777216.0f * 6.2831853f;
      s = s * 1664525u + 1013904223u;
      // Each coin travels 80 to 300 canvas units by the end of its age, and the term with age
      // squared pulls it down by up to 200 more.
      const float dist = (80 + static_cast<float>(s >> 8) / 16777216.0f * 220) * scale_ * age;
      const Vec2 p =
          r.center() + Vec2{std::cos(a), std::sin(a)} * dist - Vec2{0, 200 * scale_ * age * age};
      op(DrawOp::Kind::Quad, ps.texture ? ps.texture : th_.icon(Icon::Coin),
         {p - Vec2{coin, coin} * 0.5f, p + Vec2{coin, coin} * 0.5f}, {1, 1, 1, 1 - age * age},
         a * 57.3f, n);
    }
  }

  static bool blocks_pointer(const GameObject& o) {
    for (auto* g : o.get_components<Graphic>())
      if (g->raycast_target && g->enabled()) return true;
    return false;
  }

  // Works from back to front: panel, then button or image, picture, slider, text, lone icon and
  // particles. It writes the card colour and the control into n, which walk() afterwards passes to
  // the children, so it has to run before they are walked. A disabled component is treated as
  // absent by most of the steps.
  void draw(const GameObject& o, const Parts& parts, Rect r, float angle, Node& n) {
    const auto* look = parts.look;
    if (look && !look->enabled()) look = nullptr;
    if (auto* p = parts.panel; p && p->enabled()) {
      // The dimming and its blocker cover the whole window whatever clip the panel lies in. Since
      // later regions are hit first, everything drawn before the panel is out of the pointer's
      // reach, while the panel's own controls come after and stay usable.
      if (p->modal) {
        const Rect all{{0, 0},
                       {static_cast<float>(f_.screen.width), static_cast<float>(f_.screen.height)}};
        Node whole = n;
        whole.clip.reset();
        op(DrawOp::Kind::Quad, nullptr, all, th_.dim, 0, whole);
        if (drawing_) hits_.push_back({HitKind::Blocker, {}, all, std::nullopt, scale_, origin_});
      }
      if (p->card) {
        sliced(th_.card, th_.card_border, r, th_.panel, angle, n);
        if (UiElement* e = element(o, "panel", r, n)) e->bg = th_.panel;
        n.card = th_.panel;
        hit(HitKind::Blocker, o.handle(), r, n);
      }
    }
    const auto* btn = parts.button;
    if (btn && !btn->enabled()) btn = nullptr;
    const auto* img = parts.image;
    if (img && !img->enabled()) img = nullptr;
    const auto* raw = parts.raw;
    if (raw && !raw->enabled()) raw = nullptr;
    const auto* slider_c = parts.slider;
    if (slider_c && !slider_c->enabled()) slider_c = nullptr;
    const auto* stick = o.get_component<Joystick>();
    if (stick && !stick->enabled()) stick = nullptr;

    // Compared with the count after drawing, this tells whether any step below listed an element
    // for the control.
    const size_t first = f_.elements.size();
    // A control inside another takes over from here down, so its parts count as its own and not
    // the outer one's.
    if (btn || slider_c || stick) n.control = o.handle();
    // Toggles get the switch, other styled buttons the theme's face, and unstyled ones their own
    // picture. A button with a RawImage is left to picture(), which draws it and lists nothing, so
    // the fallback below lists it.
    if (btn && look && look->toggle && look->style != Style::None) {
      switch_face(o, *look, r, angle, n, "toggle");
    } else if (btn && look && look->style != Style::None) {
      themed_button(o, *btn, *look, r, angle, n);
    } else if (btn && !raw) {
      if (img && img->sprite) picture_button(o, *btn, img, r, angle, n);
    } else if (img) {
      image(o, *img, r, angle, n);
    }
    if (raw) picture(o, *raw, btn, r, angle, n);
    if (slider_c) slider(o, *slider_c, r, n);
    // Every control is listed once, also one that shows only through its parts.
    if ((btn || slider_c || stick) && f_.elements.size() == first)
      element(o,
              btn        ? (look && look->toggle ? "toggle" : "button")
              : slider_c ? "slider"
                         : "image",
              r, n);
    // A toggle look without a button just shows a state, so it is listed as an image and gets no
    // control region.
    if (look && look->toggle && !btn) switch_face(o, *look, r, angle, n, "image");
    if (auto* t = parts.text; t && t->enabled()) label(o, *t, look, r, angle, n);
    if (look && !btn && !look->toggle && look->icon != Icon::None && !parts.text && !img && !raw) {
      op(DrawOp::Kind::Quad, th_.icon(look->icon), square_in(r),
         th_.tinted(look->icon) ? (n.card ? th_.panel_text : th_.world_text) : kWhite, angle, n);
      if (UiElement* e = element(o, "image", r, n)) e->icon = look->icon;
    }
    if (auto* ps = parts.particles) particles(*ps, r, n);

    // What takes the pointer, in drawing order.
    if (!drawing_) return;
    // An object gets at most one region here, button before slider before joystick. Graphics
    // inside a control add none: their region would lie above the control's and take its clicks.
    if (btn)
      hit(HitKind::Button, o.handle(), r, n);
    else if (slider_c)
      hit(HitKind::Slider, o.handle(), r, n);
    else if (stick)
      hit(HitKind::Joystick, o.handle(), r, n);
    else if (!n.control && blocks_pointer(o))
      hit(HitKind::Blocker, o.handle(), r, n);
  }

  // The stack decides each child's rectangle, and walk() uses that in place of the child's own
  // placement. The children's positions and scales still apply on top.
  void walk_stack(const Transform& t, const Stack& stack, const Node& n) {
    for (const Stacked& s : stacked_children(t, stack, n.layout, canvas_.portrait))
      walk(*s.item, n, {0, 0}, &s.rect);
  }

  // `placed`: the rectangle a stack gave the object, instead of its own placement.
  void walk(const Transform& t, const Node& parent, Vec2 extra, const Rect* placed = nullptr) {
    const GameObject& o = *t.game_object();
    // Leaving here drops the whole subtree, so its controls have neither elements nor hit regions.
    if (!o.active_in_hierarchy() || o.is_destroying()) return;
    Node n = parent;
    if (listed_) n.path = parent.path + "/" + o.name();
    const Vec3 lp = t.local_position();
    // The object's position is turned by its parent's angle, so a label on a turned wheel moves
    // round with it. The shift is added after scaling, which means that a parent's scale does not
    // stretch it.
    n.shift = parent.shift + extra + rotate({lp.x, lp.y}, parent.angle);
    n.angle = parent.angle + t.local_euler_angles().z;
    const Parts parts = parts_of(o);
    const auto* rt = parts.rt;
    Rect cr = parent.layout;
    Rect px{};
    // An object without a RectTransform draws nothing, but its children are still walked and
    // placed against the layout it inherited.
    if (rt) {
      const bool portrait = canvas_.portrait;
      const Rect r = placed ? *placed : own_rect(o, *rt, parent.layout, portrait);
      // Scaling happens about this point, which stays put: a box from 0 to 100 with its pivot in
      // the middle and scale 2 covers -50 to 150.
      const Vec2 pivot_point = r.min + r.size() * rt->active(portrait).pivot;
      const Vec3 s = t.local_scale();
      n.to_canvas = parent.to_canvas.then(scale_about(pivot_point, {s.x, s.y}));
      n.layout = r;
      const Vec2 a = n.to_canvas.apply(r.min) + n.shift, b = n.to_canvas.apply(r.max) + n.shift;
      // Sorting the corners keeps min below max when a negative scale has swapped them.
      cr = {glm::min(a, b), glm::max(a, b)};
      px = to_px(cr);
      draw(o, parts, px, n.angle, n);
    }
    if (auto* stack = parts.stack; stack && stack->enabled() && rt) {
      walk_stack(t, *stack, n);
      return;
    }
    auto* list = parts.list;
    if (!list || !list->enabled() || !rt) {
      each_child(t, [&](const Transform& c) { walk(c, n, {0, 0}); });
      return;
    }
    // A scrolling row: shown items from the left edge, moved by the offset, clipped.
    hit(HitKind::Scroll, o.handle(), px, n);
    // The scroll region was added just before the items, so a button in the row is hit ahead of
    // the row itself. Clipping against the inherited clip keeps a list within a list inside both.
    Node inside = n;
    inside.clip = intersect(n.clip, px);
    if (list->follow) {
      // Scroll just far enough to show the followed item whole, before anything is placed.
      float at = list->gap;
      for (auto* c : t.children()) {
        const GameObject* item = c->game_object();
        const auto* irt = item->get_component<RectTransform>();
        if (!item->active_in_hierarchy() || !irt) continue;
        const float w = irt->rect_in(n.layout, canvas_.portrait).size().x;
        if (item->handle() == list->follow) {
          // Moves the offset no further than needed. In a row 250 wide with gap 10 and items 100
          // wide, the third item starts at 230: from offset 0 this gives max(min(0, 220), 340 -
          // 250) = 90, and the item lands at 140 to 240.
          list->offset =
              std::max(std::min(list->offset, at - list->gap), at + w + list->gap - cr.size().x);
          break;
        }
        at += w + list->gap;
      }
      // Cleared even when the item was not found; otherwise every layout would pull the row back
      // and undo the user's scrolling.
      list->follow = {};
    }
    float x = list->gap;
    for (auto* c : t.children()) {
      const GameObject* item = c->game_object();
      if (!item->active_in_hierarchy()) continue;
      const auto* irt = item->get_component<RectTransform>();
      if (!irt) continue;
      const Rect ir = irt->rect_in(n.layout, canvas_.portrait);
      const float w = ir.size().x;
      const float left = cr.min.x + x - list->offset;
      // Advanced before the visibility test, so items out of view still count towards the extent.
      // The items skipped here and in the follow loop must stay the same, or a followed item would
      // end up in the wrong place.
      x += w + list->gap;
      if (left + w < cr.min.x || left > cr.max.x) continue;
      // The extra shift is the wanted left edge less where the item's own placement would put it:
      // wanted at 140 but placed at 30, it is moved by 110.
      walk(*c, inside, {left - (n.to_canvas.apply(ir.min).x + n.shift.x), 0});
    }
    // x ends with a gap after the last item: three items of 100 with gap 10 end at 340, so a row
    // 250 wide can scroll by 90. The offset is limited after the loop because the extent needs the
    // sum of all the widths.
    list->extent = std::max(0.0f, x - cr.size().x);
    list->offset = std::clamp(list->offset, 0.0f, list->extent);
  }

 public:
  // Regions of this one canvas in drawing order, the rearmost first; lay_out() joins them with
  // those of the other canvases.
  std::vector<HitRegion> hits_;

 private:
  UiFrame& f_;
  const Theme& th_;
  Canvas& canvas_;
  Vec2 origin_;
  float scale_;
  bool listed_;   // whole elements, with paths and texts
  bool placed_;   // elements, at least where they lie
  bool drawing_;  // ops and hits
  DrawOp spare_;
};

// Marks each control element with whether a click at its centre reaches it.
void mark_hits(UiFrame& f) {
  for (auto& e : f.elements) {
    // Skips the labels and pictures that belong to a control, so that just the control's own
    // element is marked.
    if (!e.control || e.object != e.control) continue;
    const HitRegion* own = f.region_of(e.control);
    if (!own) continue;
    auto* o = dynamic_cast<GameObject*>(handles::resolve(e.control));
    bool usable = false;
    if (o) {
      if (auto* b = o->get_component<Button>()) usable = b->usable();
      if (auto* s = o->get_component<Slider>()) usable = s->usable();
      if (auto* j = o->get_component<Joystick>()) usable = j->is_active_and_enabled();
    }
    const HitRegion* top = f.top_at(e.rect.center());
    // A usable control still fails when something else, such as a modal panel's blocker, is on top
    // at its centre, or when the centre is clipped away so that no region of its own is found
    // there.
    e.hit = usable && top && top->object == e.control;
  }
}

}  // namespace

// Besides building the frame, this stores scale, origin and size in each active canvas, so
// Canvas::screen_to_canvas agrees with the latest layout. It also updates the offset and extent of
// the scroll lists it walks.
UiFrame lay_out(World& world, const Screen& screen, double scene_age, Elements elements) {
  UiFrame f;
  f.screen = screen;
  // Room for a screenful at once: growing an element at a time moves every one made so far.
  if (elements != Elements::Skipped) f.elements.reserve(64);
  // A window reported with no width or height counts as one pixel, which keeps the scale above
  // zero.
  const Vec2 win{static_cast<float>(std::max(1, screen.width)),
                 static_cast<float>(std::max(1, screen.height))};
  const bool portrait = screen.portrait();
  const Vec2 ref = portrait ? Vec2{kLandscape.y, kLandscape.x} : kLandscape;
  // Fit the reference in the whole window; the bands taken off it do not shrink controls.
  const float scale = std::min(win.x / ref.x, win.y / ref.y);
  std::vector<HitRegion> hits;
  for (auto* canvas : canvases_in_order(world)) {
    if (!canvas->is_active_and_enabled()) continue;
    Insets in = screen.safe_area;
    if (!canvas->full_screen) {
      // The reserved bands are added to the safe area; a full_screen canvas has both dropped and
      // starts at the window's corner.
      in.left += screen.reserved.left, in.right += screen.reserved.right;
      in.top += screen.reserved.top, in.bottom += screen.reserved.bottom;
    } else {
      in = {};
    }
    canvas->portrait = portrait;
    canvas->reference_resolution = ref;
    // Being positive, it is what scale_factor() returns, so the reference is not matched a second
    // time. A 2400 by 1080 window without insets has scale min(1.25, 1) = 1, and its canvas is
    // 2400 units wide instead of 1920.
    canvas->scale = scale;
    canvas->origin = {in.left, in.bottom};
    canvas->screen_size = glm::max(Vec2{1, 1}, win - Vec2{in.left + in.right, in.top + in.bottom});
    Walker walker(f, *canvas, canvas->origin, scale, elements);
    walker.walk_canvas();
    hits.insert(hits.end(), walker.hits_.begin(), walker.hits_.end());
  }
  // Collected from back to front, the regions are turned round so that the frontmost comes first.
  // mark_hits searches them through f, so it has to wait until they have been moved there.
  std::reverse(hits.begin(), hits.end());
  f.hits = std::move(hits);
  if (elements == Elements::Listed) mark_hits(f);
  // A new scene comes up out of the dark.
  if (elements != Elements::Placed && scene_age >= 0 && scene_age < kFadeSeconds) {
    // Squaring k makes the dark lift quickly at first: the alpha is 0.85 at age 0 and 0.5 * 0.5 *
    // 0.85, about 0.21, at 0.15 seconds. The quad is the last op, so it covers every canvas, and
    // it has no hit region, so controls respond during the fade. A negative age means no fade.
    const float k = 1 - static_cast<float>(scene_age / kFadeSeconds);
    DrawOp& fade = f.ops.emplace_back();
    fade.rect = {{0, 0}, win};
    fade.colour = {0, 0, 0, k * k * 0.85f};
  }
  return f;
}

}  // namespace manja::engine
