#include "backends/sdl/frame_renderer.h"

#include "assets/paint_ahead.h"
#include "engine/camera.h"
#include "engine/game_object.h"

namespace manja::sdl {

std::vector<engine::TexturePtr> FrameRenderer::pictures_to_draw(const engine::World& world) const {
  // The interface pieces the passes draw by name, besides those objects carry.
  static const std::vector<std::string> kPieces = {"UI_Panel",      "UI_Button", "UI_Coin",
                                                   "UI_Star",       "UI_Glow",   "Joystick_Handle",
                                                   "Joystick_Arrow"};
  return assets::pictures_in_view(
      world, kPieces, [this](const engine::Texture& t) { return device_.has_texture(t); });
}

void FrameRenderer::paint_new_pictures(const engine::World& world) {
  // Objects coming or going, shown or hidden, are what bring new pictures into view; a
  // sprite swapped in place is painted when drawn.
  const auto look = std::make_tuple(&world, world.objects().size(), engine::hierarchy::epoch);
  if (look == looked_at_) return;
  looked_at_ = look;
  auto pictures = pictures_to_draw(world);
  if (pictures.size() > 1) assets::PaintAhead(std::move(pictures)).wait();
}

void FrameRenderer::prepare(engine::World& world) {
  paint_new_pictures(world);
  ui_.prepare(world, width_, height_);
}

void FrameRenderer::render(engine::World& world) {
  paint_new_pictures(world);
  const engine::Camera* cam = engine::Camera::main(world);
  const engine::Color bg = cam ? cam->background : engine::Color{0.1f, 0.1f, 0.12f, 1};
  device_.begin_frame(width_, height_, bg.r, bg.g, bg.b);
  scene_.draw(world, width_, height_);
  ui_.draw(world, width_, height_);
  if (ad_source_) {
    const AdLayout ads = lay_out_ads(ad_source_(), width_, height_);
    ui_.draw_overlay(ads.items, ads.scale, width_, height_);
    ui_.add_top_hits(ads.hits);
  }
  if (!notice_.empty()) ui_.draw_notice(notice_, width_, height_);
}

}  // namespace manja::sdl
