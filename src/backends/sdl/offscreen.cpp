/*
 * Renders the world with no visible window and saves frames as PNG files. The frame renderer is
 * made first, without GL; starting then opens the window, brings up the device and gives it a
 * target of the frame's size. A screenshot renders, then passes rows from the device to the PNG
 * writer.
 */
#include "backends/sdl/offscreen.h"

#include <algorithm>
#include <vector>

#include "assets/procedural.h"
#include "backends/sdl/png_file.h"

namespace manja::sdl {
std::unique_ptr<OffscreenRenderer> OffscreenRenderer::open(int width, int height,
                                                           std::string* why) {
  assets::register_assets();
  auto r = create(width, height);
  return r->start(why) ? std::move(r) : nullptr;
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height) {
  std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
  r->frame_ = std::make_unique<FrameRenderer>(r->device_);
  r->frame_->set_size(width, height);
  return r;
}

bool OffscreenRenderer::start(std::string* why) {
  WindowOptions o;
  o.offscreen = true;
  o.width = frame_->width();
  o.height = frame_->height();
  window_ = Window::open(o, why);
  // The window is opened before the device is initialised, and a failure of either ends the start
  // with its reason.
  if (!window_ || !device_.init(why)) return false;
  // Only the target: the frame may be preparing on another thread meanwhile.
  device_.use_offscreen_target(o.width, o.height);
  return true;
}

OffscreenRenderer::~OffscreenRenderer() {
  // The frame was built on the device, so it goes first; the device then goes before the window.
  frame_.reset();
}

void OffscreenRenderer::resize(int width, int height) {
  // Target and frame change size together, because a screenshot reads back the frame's width and
  // height.
  device_.use_offscreen_target(width, height);
  frame_->set_size(width, height);
}

bool OffscreenRenderer::screenshot(engine::World& world, const std::string& path,
                                   std::string* why) {
  frame_->render(world);
  const int w = frame_->width(), h = frame_->height();
  auto png = PngWriter::open(path, w, h, why);
  if (!png) return false;
  // A band at a time: the frame is never copied whole.
  constexpr int kBand = 32;
  std::vector<uint8_t> band(static_cast<size_t>(w) * kBand * 4);
  for (int top = 0; top < h; top += kBand) {
    // The last band may be shorter: 720 rows make 22 bands of 32 and one of 16.
    const int n = std::min(kBand, h - top);
    device_.read_rows(w, h, top, n, band.data());
    if (!png->add_rows(band.data(), n)) break;
  }
  return png->finish(why);
}

}  // namespace manja::sdl
