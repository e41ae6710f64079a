#pragma once
// The interface over the 3D view: every shown canvas in sort order, its graphics depth first
// as the raycast sees them. Buttons without a picture get the game's button look and a
// caption from their name; pressed ones darken and shrink a little, unusable ones grey out.
// Scrolling lists lay their items out in a row. What the pass draws it also records as hit
// regions, so pointer input meets exactly what is on screen.
#include <map>
#include <string>
#include <vector>

#include "backends/sdl/gl_device.h"
#include "backends/sdl/text_painter.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace manja::sdl {

// AdClose is an overlay's close or skip control: it belongs to no object.
enum class HitKind { Button, Slider, Joystick, Scroll, Blocker, AdClose };

struct HitRegion {
  HitKind kind;
  engine::Handle object;   // the control's object
  engine::Rect screen;     // pixels, origin bottom-left, y up
  float canvas_scale = 1;  // screen pixels per canvas unit
};

// A box drawn over the whole interface, with an optional label centred on it.
struct OverlayItem {
  engine::Rect box;  // pixels
  engine::Color colour;
  std::string text;
  float font_size = 0;  // reference units
  engine::Color text_colour{1, 1, 1, 1};
  bool rounded = true;  // the panel look; else a plain rectangle
};

// A caption for a button that has no picture or label, from its object name.
std::string caption_for(const std::string& object_name);

class UiPass {
 public:
  UiPass(GlDevice& device, TextPainter& text) : device_(device), text_(text) {}
  ~UiPass();

  void draw(engine::World& world, int width, int height);
  // Paints the labels the next draw of `world` at this size will show, without touching GL:
  // it may run on another thread while the context opens, though never beside draw().
  void prepare(engine::World& world, int width, int height);
  // A message in a dark box low in the middle of the frame.
  void draw_notice(const std::string& text, int width, int height);
  // `scale` is pixels per reference unit for the labels.
  void draw_overlay(const std::vector<OverlayItem>& items, float scale, int width, int height);
  // Puts regions above everything drawn so far this frame.
  void add_top_hits(const std::vector<HitRegion>& regions);
  // Regions of the last frame, topmost first.
  const std::vector<HitRegion>& hits() const { return hits_; }
  // Scrolls a list content object by `pixels` (positive moves items left).
  void scroll(engine::Handle content, float pixels);
  float scroll_offset(engine::Handle content) const;

 private:
  struct Cached {
    GpuTexture texture = 0;
    int width = 0, height = 0;
    unsigned long used = 0;
  };
  const Cached& text_texture(const std::string& key, const std::string& markup, engine::Color c,
                             float size, float scale, int w, int h, engine::TextAlignment a);
  // Walks every shown canvas; drawing and recording hits unless only preparing.
  void walk_canvases(engine::World& world, int width, int height);
  friend struct UiWalk;
  GlDevice& device_;
  TextPainter& text_;
  std::map<std::string, Cached> text_cache_;
  bool preparing_ = false;
  std::map<std::string, TextBitmap> prepared_;  // painted by prepare() for the next draw
  std::map<uint64_t, float> scroll_;
  std::vector<HitRegion> hits_;
  unsigned long frame_ = 0;
};

}  // namespace manja::sdl
