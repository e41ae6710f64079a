/*
 * Turns a world into one drawn frame: new pictures are painted and the interface laid out before
 * the passes draw. The layout comes first because an opaque piece over the whole frame lets the 3D
 * scene be left out. Otherwise the scene is drawn, perhaps at a smaller size, and end_scene()
 * copies it up before the interface goes on top. prepare() does only the painting and layout steps
 * ahead of time.
 */
#include "backends/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/paint_ahead.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/theme.h"

namespace manja::sdl {

std::vector<engine::TexturePtr> FrameRenderer::pictures_to_draw(const engine::World& world) const {
  // The theme's pieces are drawn by every interface, besides what objects carry.
  const auto& th = engine::theme();
  std::vector<engine::TexturePtr> pieces = {th.button, th.card, th.round, th.glow};
  for (const auto& icon : th.icons)
    if (icon) pieces.push_back(icon);
  return assets::pictures_in_view(
      world, pieces, [this](const engine::Texture& t) { return device_.has_texture(t); });
}

void FrameRenderer::paint_new_pictures(const engine::World& world) {
  // Objects coming or going, shown or hidden, are what bring new pictures into view; a
  // sprite swapped in place is painted when drawn.
  const auto look = std::make_tuple(&world, world.objects().size(), engine::hierarchy::epoch);
  if (look == looked_at_) return;
  looked_at_ = look;
  auto pictures = pictures_to_draw(world);
  // A single picture gains nothing from being painted side by side, so it is left to the pass that
  // draws it.
  if (pictures.size() > 1) assets::PaintAhead(std::move(pictures)).wait();
}

engine::UiFrame FrameRenderer::lay_out(engine::World& world) const {
  engine::Screen s = engine::screen();
  s.width = width_, s.height = height_;
  const auto* e = engine::current_engine();
  return engine::lay_out(world, s, e ? e->scene_age() : 1e9, engine::Elements::Skipped);
}

void FrameRenderer::prepare(engine::World& world) {
  paint_new_pictures(world);
  ui_.prepare(lay_out(world));
}

std::optional<size_t> FrameRenderer::covering_op(const engine::UiFrame& frame) {
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  // Walks from the topmost op down, so the first match hides the most. The test comes before the
  // decrement, which keeps the unsigned index from wrapping on an empty list.
  for (size_t i = frame.ops.size(); i-- > 0;) {
    const auto& op = frame.ops[i];
    if (op.kind != engine::DrawOp::Kind::Quad || op.angle != 0 || op.colour.a < 1) continue;
    // Both the op and its clip have to reach every edge of the frame; with no clip the op's own
    // rect is simply tested twice.
    const auto& r = op.clip ? *op.clip : op.rect;
    const bool covers = op.rect.min.x <= 0 && op.rect.min.y <= 0 && op.rect.max.x >= w &&
                        op.rect.max.y >= h && r.min.x <= 0 && r.min.y <= 0 && r.max.x >= w &&
                        r.max.y >= h;
    // A plain colour, or a picture with no see-through pixel (uploaded here to know).
    if (covers && (!op.texture || device_.is_opaque(device_.texture(op.texture)))) return i;
  }
  return std::nullopt;
}

void FrameRenderer::set_scene_scale(float scale) {
  scene_scale_ = std::clamp(scale, 0.25f, 1.0f);
}

void FrameRenderer::render(engine::World& world) {
  paint_new_pictures(world);
  auto frame = std::make_shared<const engine::UiFrame>(lay_out(world));
  const engine::Camera* cam = engine::Camera::main(world);
  const engine::Color bg = cam ? cam->background : engine::Color{0.1f, 0.1f, 0.12f, 1};
  const auto scaled = [this](int side) {
    // At scale 0.25 a side of 1280 becomes 320, while a side of 1 would round to 0 and is held at
    // 1.
    return std::clamp(static_cast<int>(std::lround(side * scene_scale_)), 1, side);
  };
  const auto covering = covering_op(*frame);
  const bool scene_shown = !covering;
  // Zero sizes tell begin_frame() that there is no scene, and it then skips the clear as well,
  // since the covering op writes every pixel.
  const int sw = scene_shown ? scaled(width_) : 0, sh = scene_shown ? scaled(height_) : 0;
  device_.begin_frame(width_, height_, sw, sh, bg.r, bg.g, bg.b);
  const double pixels = std::max(1.0, static_cast<double>(width_) * height_);
  if (counting_) device_.begin_count();
  scene_.draw(world, scaled(width_), scaled(height_), scene_shown);
  // Divided by the full frame's pixels, so a half-scale scene written once over counts as 0.25.
  if (counting_) overdraw_.scene = static_cast<double>(device_.end_count()) / pixels;
  // Comes after end_count(), so the copy up is not counted as scene; scale_up records it instead.
  device_.end_scene();
  overdraw_.scale_up = scene_shown && (sw < width_ || sh < height_) ? 1 : 0;
  if (counting_) device_.begin_count();
  ui_.draw(*frame, covering.value_or(0), covering.has_value());
  if (!notice_.empty()) ui_.draw_notice(notice_, width_, height_);
  if (counting_) overdraw_.interface = static_cast<double>(device_.end_count()) / pixels;
  // Handed over last, as the move empties the pointer that the drawing above still reads through.
  if (auto* e = engine::current_engine()) e->ui_input().set_frame(std::move(frame));
}

}  // namespace manja::sdl
