#pragma once
// Drawing without a display: an invisible window on SDL's offscreen driver (EGL) and a
// framebuffer of any size. The console's --render and screenshot and the headless demo
// use it.
#include <memory>
#include <string>

#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/gl_device.h"
#include "backends/sdl/window.h"

namespace manja::sdl {

class OffscreenRenderer {
 public:
  // Null with the reason when EGL or the GL context cannot start here.
  static std::unique_ptr<OffscreenRenderer> open(int width, int height, std::string* why);
  // The same in two steps, so the game can be built meanwhile: first the renderer without
  // GL (its frame can prepare), then the window and context (false with the reason). The
  // pictures must be registered before the game is built (open does it).
  static std::unique_ptr<OffscreenRenderer> create(int width, int height);
  bool start(std::string* why);
  ~OffscreenRenderer();

  void resize(int width, int height);
  // Draws the world now and writes the frame to `path`.
  bool screenshot(engine::World& world, const std::string& path, std::string* why);
  FrameRenderer& frame() { return *frame_; }
  GlDevice& device() { return device_; }

 private:
  OffscreenRenderer() = default;
  std::unique_ptr<Window> window_;
  GlDevice device_;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace manja::sdl
