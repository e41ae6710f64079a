#pragma once
// Draws one frame of the world: the 3D pass through the main camera, then the interface as
// the engine lays it out for this size (and hands that layout to the engine's UiInput, so
// pointers meet what was drawn). Works the same in the window and offscreen; the caller
// owns the GL context.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "backends/sdl/gl_device.h"
#include "backends/sdl/scene_pass.h"
#include "backends/sdl/text_painter.h"
#include "backends/sdl/ui_pass.h"
#include "engine/engine.h"

namespace manja::sdl {

class FrameRenderer : public engine::Renderer {
 public:
  explicit FrameRenderer(GlDevice& device) : device_(device), scene_(device), ui_(device, text_) {}

  void set_size(int width, int height) { width_ = width, height_ = height; }
  int width() const { return width_; }
  int height() const { return height_; }
  void render(engine::World& world) override;
  // Paints the pictures and labels the next frame of `world` shows, without GL: run on
  // another thread while the window and its context open, it takes that work off the
  // first frame. Never beside render().
  void prepare(engine::World& world);

  // Paints every label again from the next frame on (a script's font has arrived).
  void forget_text() { ui_.forget_text(); }
  // A short message over everything (a share's notice); empty shows none.
  void set_notice(std::string text) { notice_ = std::move(text); }
  // The last frame as RGBA rows, top first.
  std::vector<uint8_t> pixels() { return device_.read_pixels(width_, height_); }

 private:
  // The pictures a frame of `world` would draw that are neither painted nor uploaded.
  std::vector<engine::TexturePtr> pictures_to_draw(const engine::World& world) const;
  engine::UiFrame lay_out(engine::World& world) const;
  // Paints side by side the pictures that came into view since the last look, before the
  // passes ask for them one at a time.
  void paint_new_pictures(const engine::World& world);

  GlDevice& device_;
  TextPainter text_;
  ScenePass scene_;
  UiPass ui_;
  int width_ = 1280, height_ = 720;
  std::string notice_;
  std::tuple<const engine::World*, size_t, uint64_t> looked_at_{};
};

}  // namespace manja::sdl
