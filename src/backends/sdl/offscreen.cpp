#include "backends/sdl/offscreen.h"

#include "assets/procedural.h"
#include "backends/sdl/png_file.h"

namespace manja::sdl {
namespace {
OffscreenRenderer* g_active = nullptr;
}

OffscreenRenderer* active_offscreen() {
  return g_active;
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::open(int width, int height,
                                                           std::string* why) {
  std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
  WindowOptions o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  r->window_ = Window::open(o, why);
  if (!r->window_ || !r->device_.init(why)) return nullptr;
  assets::register_assets();
  r->frame_ = std::make_unique<FrameRenderer>(r->device_);
  r->resize(width, height);
  g_active = r.get();
  return r;
}

OffscreenRenderer::~OffscreenRenderer() {
  if (g_active == this) g_active = nullptr;
  frame_.reset();
}

void OffscreenRenderer::resize(int width, int height) {
  device_.use_offscreen_target(width, height);
  frame_->set_size(width, height);
}

bool OffscreenRenderer::screenshot(engine::World& world, const std::string& path,
                                   std::string* why) {
  frame_->render(world);
  return write_png(path, frame_->width(), frame_->height(), frame_->pixels(), why);
}

}  // namespace manja::sdl
