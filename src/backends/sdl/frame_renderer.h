#pragma once
// Draws one frame of the world: the 3D pass through the main camera, then the interface as
// the engine lays it out for this size (and hands that layout to the engine's UiInput, so
// pointers meet what was drawn). Works the same in the window and offscreen; the caller
// owns the GL context.
#include <cstdint>
#include <optional>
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
  // The scripts the labels painted since the last call wanted fonts for and found none.
  std::vector<Script> take_missing_scripts() { return text_.take_missing_scripts(); }

  // The 3D scene is drawn at this part of the frame's width and height (1: full size, the
  // least 0.25) and scaled up; the interface is always drawn at full size.
  void set_scene_scale(float scale);
  float scene_scale() const { return scene_scale_; }

  // Pixels written per pixel of the frame, by part, for the frames drawn while counting.
  struct Overdraw {
    double scene = 0;      // the 3D scene (at its own scale, per pixel of the whole frame)
    double scale_up = 0;   // 1 when a scaled scene was copied up over the frame
    double interface = 0;  // the interface and notice
    double total() const { return scene + scale_up + interface; }
  };
  void set_counting(bool on) { counting_ = on; }
  const Overdraw& overdraw() const { return overdraw_; }

  // A short message over everything (a share's notice); empty shows none.
  void set_notice(std::string text) { notice_ = std::move(text); }
  // The last frame as RGBA rows, top first.
  std::vector<uint8_t> pixels() { return device_.read_pixels(width_, height_); }

 private:
  // The pictures a frame of `world` would draw that are neither painted nor uploaded.
  std::vector<engine::TexturePtr> pictures_to_draw(const engine::World& world) const;
  engine::UiFrame lay_out(engine::World& world) const;
  // The last op that covers the whole frame in opaque pixels: it hides the scene and every
  // op before it.
  std::optional<size_t> covering_op(const engine::UiFrame& frame);
  // Paints side by side the pictures that came into view since the last look, before the
  // passes ask for them one at a time.
  void paint_new_pictures(const engine::World& world);

  GlDevice& device_;
  TextPainter text_;
  ScenePass scene_;
  UiPass ui_;
  int width_ = 1280, height_ = 720;
  float scene_scale_ = 1;
  bool counting_ = false;
  Overdraw overdraw_;
  std::string notice_;
  std::tuple<const engine::World*, size_t, uint64_t> looked_at_{};
};

}  // namespace manja::sdl
