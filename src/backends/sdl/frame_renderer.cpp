#include "backends/sdl/frame_renderer.h"

#include "engine/camera.h"

namespace manja::sdl {

void FrameRenderer::render(engine::World& world) {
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
