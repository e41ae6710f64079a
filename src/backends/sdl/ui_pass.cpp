#include "backends/sdl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "assets/procedural.h"
#include "backends/sdl/batch.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace manja::sdl {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr float kDegToRad = 0.01745329f;
constexpr float kListGap = 24;

const std::pair<const char*, const char*> kCaptions[] = {
    {"BT_PlayClick", "PLAY"},
    {"Mode1", "MODE 1"},
    {"Mode2", "MODE 2"},
    {"BT_Pause", "II"},
    {"BT_Khech", "KHECH"},
    {"BT_Dhil", "DHIL"},
    {"Patch_Button", "TAP!"},
    {"Shop_Open", "SHOP"},
    {"Shop_Close", "X"},
    {"Back_Enable", "X"},
    {"K_PREV", "<"},
    {"K_NXT", ">"},
    {"Kite_Buy_Button", "BUY"},
    {"Main_NEXT_BT", "PLAY"},
    {"TurnButton", "SPIN"},
    {"WatchVideo_BT", "FREE SPIN"},
    {"FreeStar_BT", "FREE STAR"},
    {"BT_WatchVideo_TO_SKIP_LVL", "SKIP LEVEL"},
    {"Select_Weather_1", "SUNNY"},
    {"Select_Weather_2", "CLOUDY"},
    {"Select_Weather_3", "SUNSET"},
    {"Select_Weather_4", "NIGHT"},
    {"Vibrate_ON", "VIBRATION: ON"},
    {"Vibrate_Off", "VIBRATION: OFF"},
};

// Colour of a drawn button by what it does.
Color button_colour(const std::string& caption) {
  for (const char* go : {"PLAY", "NEXT", "BUY", "SPIN", "RESUME", "KHECH", "TAP!", "YES"})
    if (caption == go) return {0.18f, 0.72f, 0.35f, 1};
  for (const char* stop : {"X", "HOME", "NO", "RESTART", "DHIL"})
    if (caption == stop) return {0.88f, 0.3f, 0.25f, 1};
  if (caption.find("FREE") != std::string::npos || caption.find("SKIP") != std::string::npos ||
      caption.find("VIDEO") != std::string::npos)
    return {0.98f, 0.6f, 0.1f, 1};
  return {0.2f, 0.5f, 0.9f, 1};
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool is_white(Color c) {
  return c.r == 1 && c.g == 1 && c.b == 1;
}

bool has_pixels(const engine::TexturePtr& t) {
  return t && assets::can_paint(*t);
}

Vec2 rotate(Vec2 v, float deg) {
  const float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

std::string caption_for(const std::string& name) {
  for (auto [n, c] : kCaptions)
    if (name == n) return c;
  std::string s = name.starts_with("BT_") ? name.substr(3) : name;
  for (const char* tail : {"_Open", "_OPEN", "_Btn", "_BT"})
    if (s.size() > std::string(tail).size() && s.ends_with(tail))
      s.resize(s.size() - std::string(tail).size());
  if (s.ends_with("_Close") || s.ends_with("_CLOSE")) return "X";
  for (char& ch : s)
    ch = ch == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// One frame's walk over a canvas, with the shifts the Transform adds to the layout (moved
// knobs, the wheel's turned labels) and the row layout of scrolling lists.
struct UiWalk {
  UiPass& pass;
  Batch batch;
  float scale = 1;  // pixels per canvas unit
  Vec2 canvas_size;
  std::vector<HitRegion> hits;

  Rect to_px(Rect r) const { return {r.min * scale, r.max * scale}; }

  void quad(GpuTexture tex, Rect r, float angle, Color c, float u0 = 0, float v0 = 1, float u1 = 1,
            float v1 = 0) {
    const Vec2 ctr = r.center(), h = r.size() * 0.5f;
    auto p = [&](float sx, float sy) {
      const Vec2 q = ctr + rotate({sx * h.x, sy * h.y}, angle);
      return Vec3{q.x, q.y, 0};
    };
    batch.quad(tex, p(-1, -1), p(1, -1), p(1, 1), p(-1, 1), c, u0, v0, u1, v1);
  }

  GpuTexture named(const char* texture) { return picture(engine::assets().texture(texture)); }

  // Preparing only paints labels: pictures stay out of GL until the draw.
  GpuTexture picture(const engine::TexturePtr& t) {
    return pass.preparing_ ? 0 : pass.device_.texture(t);
  }

  void text(const engine::Text& t, Rect r, float angle) {
    if (t.text().empty()) return;
    const int w = std::max(1, static_cast<int>(r.size().x)),
              h = std::max(1, static_cast<int>(r.size().y));
    const std::string markup = t.rich_text ? t.text() : engine::strip_markup(t.text());
    const auto& cached = pass.text_texture(markup, markup, t.color, static_cast<float>(t.font_size),
                                           scale, w, h, t.alignment);
    if (!cached.texture) return;
    // The bitmap may be larger than the box (overflowing text): centre it on the box.
    const Vec2 size{static_cast<float>(cached.width), static_cast<float>(cached.height)};
    Rect box{r.center() - size * 0.5f, r.center() + size * 0.5f};
    // Text reads best with a soft shadow over busy pictures.
    quad(cached.texture, {box.min + Vec2{2, -2}, box.max + Vec2{2, -2}}, angle, {0, 0, 0, 0.45f});
    quad(cached.texture, box, angle, engine::kWhite);
  }

  void caption(const std::string& s, Rect r, float angle) {
    engine::Text t;
    t.set_text(s);
    // As large as the button allows: its height, and its width for the longest word.
    size_t longest = 1;
    for (size_t i = 0, start = 0; i <= s.size(); ++i)
      if (i == s.size() || s[i] == ' ') longest = std::max(longest, i - start), start = i + 1;
    const float by_width = r.size().x / scale * 0.8f / (0.68f * static_cast<float>(longest));
    t.font_size =
        static_cast<int>(std::clamp(std::min(r.size().y / scale * 0.42f, by_width), 12.0f, 64.0f));
    t.color = engine::kWhite;
    text(t, r, angle);
  }

  void filled(const engine::Image& img, Rect r, float angle, GpuTexture tex) {
    const float k = img.drawn_fill();
    const Color fill = tex || !is_white(img.color) ? img.color : Color{1.0f, 0.72f, 0.01f, 1};
    if (!tex) quad(named("UI_Panel"), r, angle, {0, 0, 0, 0.45f});
    if (k <= 0) return;
    if (img.fill_method == engine::FillMethod::Radial360) {
      const Vec2 c = r.center(), h = r.size() * 0.5f;
      const int steps = std::max(2, static_cast<int>(48 * k));
      for (int i = 0; i < steps; ++i) {
        const float a0 = k * 360 * i / steps, a1 = k * 360 * (i + 1) / steps;
        auto at = [&](float a) {
          return Vec3{c.x + h.x * std::sin(a * kDegToRad), c.y + h.y * std::cos(a * kDegToRad), 0};
        };
        batch.triangle(tex, vtx({c.x, c.y, 0}, 0.5f, 0.5f, fill), vtx(at(a0), 0.5f, 0, fill),
                       vtx(at(a1), 0.5f, 0, fill));
      }
      return;
    }
    Rect part = r;
    float u1 = 1, v1 = 0;
    if (img.fill_method == engine::FillMethod::Horizontal)
      part.max.x = r.min.x + r.size().x * k, u1 = k;
    else
      part.max.y = r.min.y + r.size().y * k, v1 = 1 - k;
    const float inset = tex ? 0 : std::min(4.0f, r.size().y * 0.15f);
    if (!tex) part = {part.min + Vec2{inset, inset}, part.max - Vec2{inset, inset}};
    if (part.size().x > 0 && part.size().y > 0)
      quad(tex ? tex : named("UI_Panel"), part, angle, fill, 0, 1, u1, v1);
  }

  void slider(const engine::Slider& s, Rect r) {
    const bool vertical = r.size().y > r.size().x;
    const float k = s.normalized_value();
    const float thick = std::min(r.size().x, r.size().y);
    Rect track = r;
    if (vertical)
      track.min.x = r.center().x - thick * 0.25f, track.max.x = r.center().x + thick * 0.25f;
    else
      track.min.y = r.center().y - thick * 0.25f, track.max.y = r.center().y + thick * 0.25f;
    const Color dim = s.usable() ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.6f, 0.6f};
    quad(named("UI_Panel"), track, 0, times({0, 0, 0, 0.5f}, dim));
    Rect fill = track;
    if (vertical)
      fill.max.y = track.min.y + track.size().y * k;
    else
      fill.max.x = track.min.x + track.size().x * k;
    quad(named("UI_Panel"), fill, 0, times({1.0f, 0.72f, 0.01f, 1}, dim));
    const Vec2 knob = vertical ? Vec2{r.center().x, track.min.y + track.size().y * k}
                               : Vec2{track.min.x + track.size().x * k, r.center().y};
    const float kr = thick * 0.5f;
    quad(named("Joystick_Handle"), {knob - Vec2{kr, kr}, knob + Vec2{kr, kr}}, 0, dim);
  }

  void particles(const engine::ParticleSystem& ps, Rect r) {
    if (!ps.is_playing()) return;
    const float k = static_cast<float>(ps.elapsed() / std::max(0.05f, ps.duration));
    const float age = ps.loop ? k - std::floor(k) : std::min(k, 1.0f);
    uint32_t s = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&ps));
    const float coin = 36 * scale;
    for (int i = 0; i < std::min(ps.max_particles, 60); ++i) {
      s = s * 1664525u + 1013904223u;
      const float a = (s >> 8) / 16777216.0f * 6.2831853f;
      s = s * 1664525u + 1013904223u;
      const float dist = (80 + (s >> 8) / 16777216.0f * 220) * scale * age;
      const Vec2 p =
          r.center() + Vec2{std::cos(a), std::sin(a)} * dist - Vec2{0, 200 * scale * age * age};
      quad(named("UI_Coin"), {p - Vec2{coin, coin} * 0.5f, p + Vec2{coin, coin} * 0.5f}, a * 57.3f,
           {1, 1, 1, 1 - age * age});
    }
  }

  // Small markers that the scenes leave without a picture of their own.
  void marker(const GameObject& o, Rect r) {
    const std::string& n = o.name();
    if (n == "Money_icon_obj") {
      quad(named("UI_Coin"), r, 0, engine::kWhite);
    } else if (n == "Video_ADS_Obj") {
      quad(named("UI_Panel"), r, 0, {0.85f, 0.15f, 0.2f, 1});
      caption(">", r, 0);
    } else if (n == "Tick_Obj") {
      quad(named("UI_Panel"), r, 0, {0.2f, 0.75f, 0.3f, 1});
      caption("v", r, 0);
    } else if (n == "Purchased_Obj") {
      quad(named("UI_Star"), r, 0, engine::kWhite);
    } else if (n == "Wheel_Pointer") {
      quad(named("Joystick_Arrow"), {r.min - r.size(), r.max + r.size()}, 180, engine::kWhite);
    } else if (n.ends_with("_Glow")) {
      const float e = 6 * scale;
      const Color gold{1, 0.84f, 0.2f, 0.9f};
      quad(0, {r.min, {r.max.x, r.min.y + e}}, 0, gold);
      quad(0, {{r.min.x, r.max.y - e}, r.max}, 0, gold);
      quad(0, {r.min, {r.min.x + e, r.max.y}}, 0, gold);
      quad(0, {{r.max.x - e, r.min.y}, r.max}, 0, gold);
    }
  }

  // A plain white box is a dialog or an ad frame waiting for its look: a dark rounded
  // panel that the white labels on it read well against; ad frames say what they are.
  void dialog(const GameObject& o, Rect r, float angle) {
    quad(named("UI_Panel"), r, angle, {0.1f, 0.14f, 0.28f, 0.94f});
    if (o.name().starts_with("Banner")) caption("TEST AD  -  BANNER", r, angle);
    if (o.name().starts_with("ADS_Canvas"))
      caption("TEST AD", {r.min + Vec2{0, r.size().y * 0.6f}, r.max}, angle);
  }

  bool sibling_label_over(const GameObject& o, Rect r) const {
    const auto* parent = o.transform()->parent();
    if (!parent) return false;
    for (auto* sib : parent->children()) {
      const GameObject* s = sib->game_object();
      if (s == &o || !s->active_in_hierarchy()) continue;
      if (auto* t = s->get_component<engine::Text>(); t && !t->text().empty())
        if (auto* rt = s->get_component<engine::RectTransform>())
          if (to_px(rt->canvas_rect()).contains(r.center())) return true;
    }
    return false;
  }

  void button(const GameObject& o, const engine::Button& b, const engine::Image* img, Rect r,
              float angle) {
    const std::string cap = caption_for(o.name());
    Color tint = has_pixels(img ? img->sprite : nullptr) ? (img ? img->color : engine::kWhite)
                                                         : button_colour(cap);
    Rect shown = r;
    if (b.pressed()) {
      tint = times(tint, {0.75f, 0.75f, 0.75f, 1});
      const Vec2 shrink = r.size() * 0.04f;
      shown = {r.min + shrink, r.max - shrink};
    }
    if (!b.interactable()) {
      const float grey = (tint.r + tint.g + tint.b) / 3;
      tint = {grey * 0.8f, grey * 0.8f, grey * 0.8f, tint.a * 0.55f};
    }
    if (img && has_pixels(img->sprite)) {
      quad(picture(img->sprite), shown, angle, tint);
      return;
    }
    quad(named("UI_Button"), shown, angle, tint);
    // A button that carries its own pictures or labels (a shop item) needs no caption.
    bool own_graphics = false;
    for (auto* c : o.transform()->children())
      if (c->game_object()->get_component<engine::Graphic>()) own_graphics = true;
    if (!own_graphics && !sibling_label_over(o, r)) caption(cap, shown, angle);
  }

  void graphics(const GameObject& o, Rect r, float angle) {
    const auto* btn = o.get_component<engine::Button>();
    const auto* img = o.get_component<engine::Image>();
    bool drawn = false;
    if (btn && btn->enabled() && !o.get_component<engine::RawImage>()) {
      button(o, *btn, img && img->enabled() ? img : nullptr, r, angle);
      drawn = true;
    } else if (img && img->enabled()) {
      drawn = true;
      const GpuTexture tex = picture(img->sprite);
      if (img->type == engine::ImageType::Filled)
        filled(*img, r, angle, tex);
      else if (tex)
        quad(tex, r, angle, img->color);
      else if (img->sprite)
        quad(named("UI_Panel"), r, angle, img->color);
      else if (is_white(img->color))
        dialog(o, r, angle);
      else
        quad(0, r, angle, img->color);
    }
    if (auto* raw = o.get_component<engine::RawImage>(); raw && raw->enabled()) {
      drawn = true;
      if (const GpuTexture tex = picture(raw->texture)) {
        const Color c =
            btn && !btn->interactable() ? times(raw->color, {0.6f, 0.6f, 0.6f, 1}) : raw->color;
        cover_or_fit(tex, *raw->texture, r, angle, c);
      }
    }
    if (auto* s = o.get_component<engine::Slider>(); s && s->enabled()) slider(*s, r), drawn = true;
    if (auto* t = o.get_component<engine::Text>(); t && t->enabled())
      text(*t, r, angle), drawn = true;
    if (auto* ps = o.get_component<engine::ParticleSystem>()) particles(*ps, r);
    if (!drawn && o.name().find("Canvas") != std::string::npos &&
        r.size().x >= canvas_size.x * scale * 0.99f)
      quad(0, r, 0, {0, 0, 0, 0.55f});
    else if (!drawn)
      marker(o, r);
  }

  // Full-screen backgrounds cover the whole canvas at any shape, cropped to keep their
  // proportions; other pictures fill their box.
  void cover_or_fit(GpuTexture tex, const engine::Texture& t, Rect r, float angle, Color c) {
    const Vec2 px_canvas = canvas_size * scale;
    if (r.size().x >= 1900 * scale * 0.95f && r.size().y >= 1060 * scale * 0.95f) {
      const float pic = static_cast<float>(t.width) / std::max(1, t.height);
      const float scr = px_canvas.x / std::max(1.0f, px_canvas.y);
      float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
      if (scr < pic) {
        const float keep = scr / pic;
        u0 = (1 - keep) / 2, u1 = 1 - u0;
      } else {
        const float keep = pic / scr;
        v0 = (1 - keep) / 2, v1 = 1 - v0;
      }
      quad(tex, {{0, 0}, px_canvas}, 0, c, u0, v1, u1, v0);
      return;
    }
    quad(tex, r, angle, c);
  }

  void record(const GameObject& o, Rect r, bool inside_control) {
    HitKind kind;
    if (o.get_component<engine::Joystick>())
      kind = HitKind::Joystick;
    else if (o.get_component<engine::Button>())
      kind = HitKind::Button;
    else if (o.get_component<engine::Slider>())
      kind = HitKind::Slider;
    else {
      bool blocks = false;
      for (auto* g : o.get_components<engine::Graphic>())
        if (g->raycast_target && g->enabled()) blocks = true;
      // A knob or picture on a control is part of that control.
      if (!blocks || inside_control) return;
      kind = HitKind::Blocker;
    }
    hits.push_back({kind, o.handle(), r, scale});
  }

  static bool is_control(const GameObject& o) {
    return o.get_component<engine::Button>() || o.get_component<engine::Slider>() ||
           o.get_component<engine::Joystick>();
  }

  void walk(const engine::Transform& t, Vec2 shift, float angle, bool inside_control = false) {
    const GameObject& o = *t.game_object();
    if (!o.active_in_hierarchy() || o.is_destroying()) return;
    const auto* rt = o.get_component<engine::RectTransform>();
    const Vec3 lp = t.local_position();
    shift += rotate({lp.x, lp.y}, angle);
    angle += t.local_euler_angles().z;
    Rect r{};
    if (rt) {
      const Rect cr = rt->canvas_rect();
      r = to_px({cr.min + shift, cr.max + shift});
      // Pivots off centre turn about the pivot; our quads turn about the centre.
      graphics(o, r, angle);
      record(o, r, inside_control);
    }
    const bool list = o.name().ends_with("Scroll_content") || o.name().ends_with("Scroll_Content");
    if (!list) {
      for (auto* c : t.children()) walk(*c, shift, angle, inside_control || is_control(o));
      return;
    }
    // A scrolling list: shown items in a row from the left edge, moved by the scroll offset.
    const Rect view = rt ? r : Rect{};
    hits.push_back({HitKind::Scroll, o.handle(), view, scale});
    const float offset = pass.scroll_offset(o.handle());
    float x = kListGap * scale;
    for (auto* c : t.children()) {
      const GameObject* item = c->game_object();
      if (!item->active_in_hierarchy()) continue;
      const auto* irt = item->get_component<engine::RectTransform>();
      if (!irt) continue;
      const Rect ir = to_px(irt->canvas_rect());
      const float w = ir.size().x;
      const float want_centre = view.min.x + x + w / 2 - offset * scale;
      x += w + kListGap * scale;
      if (want_centre - w / 2 < view.min.x - 1 || want_centre + w / 2 > view.max.x + 1) continue;
      walk(*c, shift + Vec2{(want_centre - ir.center().x) / scale, 0}, angle, inside_control);
    }
  }
};

UiPass::~UiPass() {
  for (auto& [k, c] : text_cache_) device_.destroy_texture(c.texture);
}

const UiPass::Cached& UiPass::text_texture(const std::string& key_text, const std::string& markup,
                                           engine::Color c, float size, float scale, int w, int h,
                                           engine::TextAlignment a) {
  const std::string key = key_text + '\x1f' + std::to_string(c.r) + ',' + std::to_string(c.g) +
                          ',' + std::to_string(c.b) + ',' + std::to_string(c.a) + '\x1f' +
                          std::to_string(size) + '\x1f' + std::to_string(scale) + '\x1f' +
                          std::to_string(w) + 'x' + std::to_string(h) + '\x1f' +
                          std::to_string(static_cast<int>(a));
  auto it = text_cache_.find(key);
  if (preparing_) {
    static const Cached none;
    if (it == text_cache_.end() && !prepared_.count(key))
      prepared_.emplace(key, text_.paint(markup, c, size, scale, w, h, a));
    return none;
  }
  if (it == text_cache_.end()) {
    Cached made;
    TextBitmap bmp;
    if (auto p = prepared_.find(key); p != prepared_.end())
      bmp = std::move(p->second);
    else
      bmp = text_.paint(markup, c, size, scale, w, h, a);
    if (bmp.width > 0 && !bmp.rgba.empty()) {
      made.texture = device_.create_texture(bmp.width, bmp.height, bmp.rgba.data(), false);
      made.width = bmp.width;
      made.height = bmp.height;
    }
    it = text_cache_.emplace(key, made).first;
  }
  it->second.used = frame_;
  return it->second;
}

void UiPass::scroll(engine::Handle content, float pixels) {
  float& v = scroll_[(uint64_t{content.generation} << 32) | content.index];
  v = std::max(0.0f, v + pixels);
}

float UiPass::scroll_offset(engine::Handle content) const {
  auto it = scroll_.find((uint64_t{content.generation} << 32) | content.index);
  return it == scroll_.end() ? 0 : it->second;
}

void UiPass::draw_notice(const std::string& message, int width, int height) {
  const float scale = std::min(width / 1920.0f, height / 1080.0f);
  const Vec2 size{900 * scale, 110 * scale};
  const Vec2 centre{width / 2.0f, height * 0.18f};
  draw_overlay({{{centre - size * 0.5f, centre + size * 0.5f}, {0, 0, 0, 0.75f}, message, 40}},
               scale, width, height);
}

void UiPass::draw_overlay(const std::vector<OverlayItem>& items, float scale, int width,
                          int height) {
  if (items.empty()) return;
  UiWalk walk{
      *this, {}, scale, Vec2{static_cast<float>(width), static_cast<float>(height)} / scale, {}};
  for (const auto& item : items) {
    walk.quad(item.rounded ? walk.named("UI_Panel") : 0, item.box, 0, item.colour);
    if (item.text.empty()) continue;
    engine::Text t;
    t.set_text(item.text);
    t.font_size = static_cast<int>(item.font_size);
    t.color = item.text_colour;
    walk.text(t, item.box, 0);
  }
  device_.set_state({glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)),
                     false, false});
  walk.batch.draw(device_);
}

void UiPass::add_top_hits(const std::vector<HitRegion>& regions) {
  hits_.insert(hits_.begin(), regions.begin(), regions.end());
}

void UiPass::prepare(engine::World& world, int width, int height) {
  preparing_ = true;
  walk_canvases(world, width, height);
  preparing_ = false;
}

void UiPass::draw(engine::World& world, int width, int height) {
  ++frame_;
  walk_canvases(world, width, height);
  // What was prepared and not shown is out of date by now.
  prepared_.clear();
  // Labels not drawn for a while give their textures back.
  for (auto it = text_cache_.begin(); it != text_cache_.end();)
    if (frame_ - it->second.used > 120) {
      device_.destroy_texture(it->second.texture);
      it = text_cache_.erase(it);
    } else {
      ++it;
    }
}

void UiPass::walk_canvases(engine::World& world, int width, int height) {
  const bool drawing = !preparing_;
  std::vector<engine::Canvas*> canvases = world.find_objects_of_type<engine::Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sort_order < b->sort_order; });
  const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  std::vector<HitRegion> all;
  if (drawing) device_.set_state({glm::ortho(0.0f, screen.x, 0.0f, screen.y), false, false});
  for (auto* canvas : canvases) {
    if (!canvas->is_active_and_enabled()) continue;
    // The whole reference layout stays on screen at any shape: match the side that is
    // short against the reference's proportions.
    canvas->screen_size = screen;
    const float ref =
        canvas->reference_resolution.x / std::max(1.0f, canvas->reference_resolution.y);
    canvas->match_width_or_height = screen.x / std::max(1.0f, screen.y) >= ref ? 1.0f : 0.0f;
    UiWalk walk{*this, {}, canvas->scale_factor(), canvas->size(), {}};
    for (auto* c : canvas->transform()->children()) walk.walk(*c, {0, 0}, 0);
    if (!drawing) continue;
    walk.batch.draw(device_);
    all.insert(all.end(), walk.hits.begin(), walk.hits.end());
  }
  if (!drawing) return;
  std::reverse(all.begin(), all.end());
  hits_ = std::move(all);
}

}  // namespace manja::sdl
