/*
 * Takes a world through one frame: new pictures are painted first, the interface is laid out, then
 * scene, interface and notice are drawn over the cleared background, each on top of the one
 * before. prepare() does the painting and layout part ahead of time and shares the record of the
 * last look with render().
 */
#include "backends/sdl/frame_renderer.h"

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
  // After prepare() on an unchanged world, the first render() already stops here.
  if (look == looked_at_) return;
  looked_at_ = look;
  auto pictures = pictures_to_draw(world);
  // A lone picture has nothing to be painted beside, so it is left to the pass that asks for it.
  if (pictures.size() > 1) assets::PaintAhead(std::move(pictures)).wait();
}

engine::UiFrame FrameRenderer::lay_out(engine::World& world) const {
  engine::Screen s = engine::screen();
  s.width = width_, s.height = height_;
  const auto* e = engine::current_engine();
  // Without a current engine the age is 1e9, a scene long since started.
  return engine::lay_out(world, s, e ? e->scene_age() : 1e9, engine::Elements::Skipped);
}

void FrameRenderer::prepare(engine::World& world) {
  paint_new_pictures(world);
  ui_.prepare(lay_out(world));
}

void FrameRenderer::render(engine::World& world) {
  paint_new_pictures(world);
  auto frame = std::make_shared<const engine::UiFrame>(lay_out(world));
  const engine::Camera* cam = engine::Camera::main(world);
  const engine::Color bg = cam ? cam->background : engine::Color{0.1f, 0.1f, 0.12f, 1};
  device_.begin_frame(width_, height_, bg.r, bg.g, bg.b);
  scene_.draw(world, width_, height_);
  ui_.draw(*frame);
  if (!notice_.empty()) ui_.draw_notice(notice_, width_, height_);
  // Handed over last: the move empties the pointer, which ui_.draw() still needed above.
  if (auto* e = engine::current_engine()) e->ui_input().set_frame(std::move(frame));
}

}  // namespace manja::sdl
