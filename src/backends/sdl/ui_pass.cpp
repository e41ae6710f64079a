/*
 * Turns an interface frame's ops into batched triangles on the GL device. UiPass::draw walks the
 * ops through an OpDrawer, which gathers quads and triangles and sends them off when the clip
 * changes or the ops end. Text ops go through label, which keeps each painted bitmap as a texture
 * under a key built from what shapes it. prepare runs the same text path with drawing switched
 * off, so bitmaps painted ahead land under the keys the next draw looks up. A frame counter tells
 * which labels have gone unused and can lose their textures.
 */
#include "backends/sdl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl/batch.h"
#include "engine/material.h"

namespace manja::sdl {
namespace {

using engine::Color;
using engine::DrawOp;
using engine::kDegToRad;
using engine::Rect;
using engine::rotate;
using engine::Vec2;
using engine::Vec3;

// Colours equal to three decimals share one key, and so one painted label; opaque white gives
// 1.000,1.000,1.000,1.000.
std::string colour_key(Color c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
  return buf;
}

}  // namespace

// Turns ops into triangles; a clip change sends what came before to the device.
struct OpDrawer {
  UiPass& pass;
  Batch batch;
  // The clip the batch is gathered under. It starts as none, which counts on the scissor being off
  // when drawing begins.
  std::optional<Rect> clip;
  // False in prepare: texture, flush and set_clip then leave the device alone.
  bool drawing = true;

  GpuTexture texture(const engine::TexturePtr& t) {
    return drawing && t ? pass.device_.texture(t) : 0;
  }

  void flush() {
    if (!drawing || batch.empty()) return;
    batch.draw(pass.device_);
    batch = {};
  }

  void set_clip(const std::optional<Rect>& c) {
    const bool same =
        c.has_value() == clip.has_value() && (!c || (c->min == clip->min && c->max == clip->max));
    if (same) return;
    // The scissor acts on triangles when they are drawn, not when they are gathered, so the
    // waiting ones must go out under the old clip first.
    flush();
    clip = c;
    if (!drawing) return;
    if (!c) {
      pass.device_.set_scissor(nullptr);
    } else {
      // The lower corner is rounded down and the size up, so min.x 10.5 with width 20.2 gives 10
      // and 21; an inverted rect gives an empty scissor instead of a negative size.
      const int r[4] = {static_cast<int>(std::floor(c->min.x)),
                        static_cast<int>(std::floor(c->min.y)),
                        std::max(0, static_cast<int>(std::ceil(c->size().x))),
                        std::max(0, static_cast<int>(std::ceil(c->size().y)))};
      pass.device_.set_scissor(r);
    }
  }

  // uv of the picture: u right, v down from its top (the device's textures have v up).
  void quad(GpuTexture tex, Rect r, float angle, Color c, Vec2 uv_min = {0, 0},
            Vec2 uv_max = {1, 1}) {
    const Vec2 ctr = r.center(), h = r.size() * 0.5f;
    auto p = [&](float sx, float sy) {
      const Vec2 q = ctr + rotate({sx * h.x, sy * h.y}, angle);
      return Vec3{q.x, q.y, 0};
    };
    // Corners run from the lower left, with y up. The picture's v grows downwards, so the first
    // corner takes uv_max.y and the opposite one uv_min.y.
    batch.quad({.texture = tex,
                .corners = {p(-1, -1), p(1, -1), p(1, 1), p(-1, 1)},
                .colour = c,
                .uv_a = {uv_min.x, uv_max.y},
                .uv_c = {uv_max.x, uv_min.y}});
  }

  void sliced(const DrawOp& op) {
    const GpuTexture tex = texture(op.texture);
    const float b = op.border;
    const auto& t = op.texture;
    // Without a texture, a border or a known picture size there is nothing to slice (and the
    // divisions below need the size), so one stretched quad does.
    if (!tex || !t || b <= 0 || t->width <= 0 || t->height <= 0) {
      quad(tex, op.rect, op.angle, op.colour);
      return;
    }
    // Three columns and rows: corners at their size, edges and middle stretched.
    const float tu = op.texture_border / static_cast<float>(t->width);
    const float tv = op.texture_border / static_cast<float>(t->height);
    const float xs[4] = {op.rect.min.x, op.rect.min.x + b, op.rect.max.x - b, op.rect.max.x};
    // Runs from top to bottom to match vs. With a box 100 wide and b 10, xs is 0, 10, 90, 100 from
    // the left edge; a texture 64 wide with a border of 16 gives us 0, 0.25, 0.75, 1.
    const float ys[4] = {op.rect.max.y, op.rect.max.y - b, op.rect.min.y + b, op.rect.min.y};
    const float us[4] = {0, tu, 1 - tu, 1};
    const float vs[4] = {0, tv, 1 - tv, 1};
    const Vec2 ctr = op.rect.center();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // A box only 2b wide or high has no room between its corners, so the middle column or row
        // drops out.
        if (xs[i + 1] <= xs[i] || ys[j] <= ys[j + 1]) continue;
        const Rect cell{{xs[i], ys[j + 1]}, {xs[i + 1], ys[j]}};
        // quad turns a rect about its own centre, which would pull the cells of a turned box
        // apart; those get their corners turned one by one instead.
        if (op.angle == 0) {
          quad(tex, cell, 0, op.colour, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        } else {
          // Turned with the whole box about its centre.
          auto p = [&](float x, float y) {
            const Vec2 q = ctr + rotate(Vec2{x, y} - ctr, op.angle);
            return Vec3{q.x, q.y, 0};
          };
          batch.quad({.texture = tex,
                      .corners = {p(cell.min.x, cell.min.y), p(cell.max.x, cell.min.y),
                                  p(cell.max.x, cell.max.y), p(cell.min.x, cell.max.y)},
                      .colour = op.colour,
                      .uv_a = {us[i], vs[j + 1]},
                      .uv_c = {us[i + 1], vs[j]}});
        }
      }
  }

  void fan(const DrawOp& op) {
    const float k = std::clamp(op.fill, 0.0f, 1.0f);
    if (k <= 0) return;
    const GpuTexture tex = texture(op.texture);
    const Vec2 c = op.rect.center(), h = op.rect.size() * 0.5f;
    // A full fan has 48 wedges of 7.5 degrees and a quarter has 12 of the same size; very small
    // fills still get two.
    const int steps = std::max(2, static_cast<int>(48 * k));
    for (int i = 0; i < steps; ++i) {
      const float a0 = k * 360 * i / steps, a1 = k * 360 * (i + 1) / steps;
      auto at = [&](float a) {
        // Sine for x and cosine for y start the sweep at the top and take it clockwise; a rect
        // that is not square gives an ellipse.
        return Vec3{c.x + h.x * std::sin(a * kDegToRad), c.y + h.y * std::cos(a * kDegToRad), 0};
      };
      batch.triangle(tex, vtx({c.x, c.y, 0}, 0.5f, 0.5f, op.colour),
                     vtx(at(a0), 0.5f, 0, op.colour), vtx(at(a1), 0.5f, 0, op.colour));
    }
  }

  // A piece of a turned label keeps its place in the label: its centre turns with the
  // label's about the label's centre.
  static Rect turned(Rect r, const DrawOp& op) {
    if (op.angle == 0) return r;
    const Vec2 pivot = op.rect.center();
    const Vec2 c = pivot + rotate(r.center() - pivot, op.angle);
    // Only the centre moves here. The size stays unturned because quad applies op.angle to the
    // corners itself.
    const Vec2 h = r.size() * 0.5f;
    return {c - h, c + h};
  }

  void text(const DrawOp& op) {
    if (op.text.empty()) return;
    const float icon = op.icon ? op.icon_size : 0;
    const float gap = icon > 0 ? op.px * 0.3f : 0;
    using A = engine::TextAlignment;
    const bool left =
        op.align == A::UpperLeft || op.align == A::MiddleLeft || op.align == A::LowerLeft;
    Rect box = op.rect;
    // A left-aligned label gives up the icon's room by moving its box; the others keep the box and
    // only wrap narrower. With a rect 200 wide, an icon of 24 and a gap of 6, both wrap at 170.
    if (left) box.min.x += icon + gap;
    // Words wrap in the room the icon leaves, wherever the icon goes.
    const int w = std::max(1, static_cast<int>(box.size().x - (left ? 0 : icon + gap))),
              h = std::max(1, static_cast<int>(box.size().y));
    const UiPass::Cached* cached = pass.label(op, w, h);
    // Null while preparing, and no texture when the bitmap came out empty; the icon is left out as
    // well.
    if (!cached || !cached->texture) return;
    // The bitmap may be larger than the box (overflowing text): centre it on the box.
    const Vec2 size{static_cast<float>(cached->width), static_cast<float>(cached->height)};
    Rect at{box.center() - size * 0.5f, box.center() + size * 0.5f};
    if (icon > 0) {
      const bool right =
          op.align == A::UpperRight || op.align == A::MiddleRight || op.align == A::LowerRight;
      const float ink = static_cast<float>(cached->ink_right - cached->ink_left);
      float icon_left;
      if (left) {
        icon_left = op.rect.min.x;
      } else if (right) {
        icon_left = at.min.x + static_cast<float>(cached->ink_left) - gap - icon;
      } else {
        // The icon and the text centred together.
        const float group = icon + gap + ink;
        icon_left = box.center().x - group / 2;
        const float shift =
            icon_left + icon + gap - (at.min.x + static_cast<float>(cached->ink_left));
        at.min.x += shift, at.max.x += shift;
      }
      const float cy = op.rect.center().y;
      quad(texture(op.icon),
           turned({{icon_left, cy - icon / 2}, {icon_left + icon, cy + icon / 2}}, op), op.angle,
           op.icon_colour);
    }
    // White leaves the bitmap as it is, since the label's colours were painted into it.
    quad(cached->texture, turned(at, op), op.angle, engine::kWhite);
  }

  void draw(const DrawOp& op) {
    set_clip(op.clip);
    switch (op.kind) {
      case DrawOp::Kind::Quad:
        quad(texture(op.texture), op.rect, op.angle, op.colour, op.uv_min, op.uv_max);
        break;
      case DrawOp::Kind::Sliced:
        sliced(op);
        break;
      case DrawOp::Kind::Fan:
        fan(op);
        break;
      case DrawOp::Kind::Text:
        text(op);
        break;
    }
  }
};

UiPass::~UiPass() {
  for (auto& [k, c] : text_cache_) device_.destroy_texture(c.texture);
}

// The key must hold every input of the painting: one left out would let a label show a bitmap made
// for another style or box. The returned pointer stays good until its entry is erased, as map
// entries do not move.
const UiPass::Cached* UiPass::label(const engine::DrawOp& op, int w, int h) {
  const std::string key = op.text + '\x1f' + colour_key(op.colour) + '\x1f' +
                          colour_key(op.outline) + '\x1f' + std::to_string(op.px) + '\x1f' +
                          std::to_string(op.markup_scale) + '\x1f' + std::to_string(w) + 'x' +
                          std::to_string(h) + '\x1f' + std::to_string(static_cast<int>(op.align)) +
                          (op.bold ? "b" : "");
  TextStyle style{op.colour, op.px, op.markup_scale, op.align, op.bold, op.outline};
  auto it = text_cache_.find(key);
  // Only fills prepared_ and returns before any device call, which is what lets prepare run
  // without a context.
  if (preparing_) {
    if (it == text_cache_.end() && !prepared_.count(key))
      prepared_.emplace(key, text_.paint(op.text, style, w, h));
    return nullptr;
  }
  if (it == text_cache_.end()) {
    Cached made;
    TextBitmap bmp;
    if (auto p = prepared_.find(key); p != prepared_.end())
      bmp = std::move(p->second);
    else
      bmp = text_.paint(op.text, style, w, h);
    // An empty bitmap is cached too, with texture 0, so it is not painted again every frame.
    if (bmp.width > 0 && !bmp.rgba.empty()) {
      made.texture = device_.create_texture(bmp.width, bmp.height, bmp.rgba.data(), false);
      made.width = bmp.width;
      made.height = bmp.height;
      made.ink_left = bmp.ink_left;
      made.ink_right = bmp.ink_right;
    }
    it = text_cache_.emplace(key, made).first;
  }
  it->second.used = frame_;
  return &it->second;
}

void UiPass::forget_text() {
  for (auto& [k, c] : text_cache_) device_.destroy_texture(c.texture);
  text_cache_.clear();
  prepared_.clear();
}

void UiPass::prepare(const engine::UiFrame& frame) {
  preparing_ = true;
  OpDrawer d{*this, {}, {}, false};
  // Going through OpDrawer gives the same wrap width and height, and so the same key, as the later
  // draw.
  for (const auto& op : frame.ops)
    if (op.kind == DrawOp::Kind::Text) d.draw(op);
  preparing_ = false;
}

void UiPass::draw(const engine::UiFrame& frame, size_t first, bool first_covers) {
  ++frame_;
  const auto w = static_cast<float>(frame.screen.width),
             h = static_cast<float>(frame.screen.height);
  const glm::mat4 to_frame = glm::ortho(0.0f, w, 0.0f, h);
  OpDrawer d{*this, {}, {}, true};
  if (first_covers && first < frame.ops.size()) {
    // Nothing behind it shows through: blending would only cost.
    device_.set_state({to_frame, false, false, true});
    d.draw(frame.ops[first++]);
    // Must go out before the state changes below, or the covering op would be drawn with blending
    // after all.
    d.flush();
  }
  device_.set_state({to_frame, false, false});
  for (size_t i = first; i < frame.ops.size(); ++i) d.draw(frame.ops[i]);
  // Leaves the scissor off for the next draw. It flushes only if the clip changes, so the flush
  // after it is still needed.
  d.set_clip(std::nullopt);
  d.flush();
  // What was prepared and not shown is out of date by now.
  prepared_.clear();
  // Labels not drawn for a while give their textures back.
  for (auto it = text_cache_.begin(); it != text_cache_.end();)
    if (frame_ - it->second.used > 120) {
      // At frame 500 a label last drawn in frame 379 goes, and one from frame 380 stays.
      device_.destroy_texture(it->second.texture);
      it = text_cache_.erase(it);
    } else {
      ++it;
    }
}

// Goes through draw as a small frame of its own, so it also advances the label ages and drops
// whatever prepare had painted.
void UiPass::draw_notice(const std::string& message, int width, int height) {
  engine::UiFrame frame;
  frame.screen.width = width, frame.screen.height = height;
  const float dp = frame.screen.dp();
  const Vec2 size{std::min(width * 0.9f, 320 * dp), 44 * dp};
  // y counts from the bottom, so a height of 720 puts the centre 144 pixels above the lower edge.
  const Vec2 centre{width / 2.0f, height * 0.2f};
  DrawOp box;
  box.rect = {centre - size * 0.5f, centre + size * 0.5f};
  box.colour = {0, 0, 0, 0.8f};
  frame.ops.push_back(box);
  DrawOp text;
  text.kind = DrawOp::Kind::Text;
  text.rect = box.rect;
  text.text = message;
  text.px = 14 * dp;
  text.markup_scale = dp / 3;
  text.bold = true;
  frame.ops.push_back(text);
  draw(frame);
}

}  // namespace manja::sdl
