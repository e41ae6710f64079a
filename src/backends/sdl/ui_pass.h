#pragma once
// Draws an interface frame the engine laid out (engine/ui/ui_frame.h): its ops in order,
// labels painted once and kept as textures while they are shown. It knows nothing of what
// the interface is for: every look comes from the frame.
#include <map>
#include <string>

#include "backends/sdl/gl_device.h"
#include "backends/sdl/text_painter.h"
#include "engine/ui/ui_frame.h"

namespace manja::sdl {

class UiPass {
 public:
  UiPass(GlDevice& device, TextPainter& text) : device_(device), text_(text) {}
  ~UiPass();

  // Draws the frame's ops from `first` on. With `first_covers` that op fills the frame with
  // opaque pixels (those before it are hidden), so it is drawn without blending.
  void draw(const engine::UiFrame& frame, size_t first = 0, bool first_covers = false);
  // Forgets every painted label (a font arrived: the next frame paints them again with it).
  void forget_text();
  // Paints the labels a draw of `frame` will show, without touching GL: it may run on
  // another thread while the context opens, though never beside draw().
  void prepare(const engine::UiFrame& frame);
  // A message in a dark box low in the middle of the frame, over everything.
  void draw_notice(const std::string& text, int width, int height);

 private:
  struct Cached {
    GpuTexture texture = 0;
    int width = 0, height = 0;
    int ink_left = 0, ink_right = 0;
    unsigned long used = 0;
  };
  const Cached* label(const engine::DrawOp& op, int box_w, int box_h);
  friend struct OpDrawer;
  GlDevice& device_;
  TextPainter& text_;
  std::map<std::string, Cached> text_cache_;
  bool preparing_ = false;
  std::map<std::string, TextBitmap> prepared_;  // painted by prepare() for the next draw
  unsigned long frame_ = 0;
};

}  // namespace manja::sdl
