#pragma once
// Lays out and paints a label into an RGBA bitmap with SDL_ttf and the DejaVu fonts: markup
// runs, word wrap inside the box, the label's alignment and explicit line breaks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ui/text.h"

typedef struct _TTF_Font TTF_Font;

namespace manja::sdl {

struct TextBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // top row first
};

// Where the font files are: DejaVuSans.ttf and DejaVuSans-Bold.ttf.
std::string font_path(bool bold);

class TextPainter {
 public:
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  bool ok() const { return ok_; }

  // `scale` turns markup sizes (canvas units) into pixels; the box is in pixels.
  TextBitmap paint(std::string_view markup, engine::Color color, float font_size, float scale,
                   int box_width, int box_height, engine::TextAlignment align);

 private:
  // The regular or bold face at this size and slant.
  TTF_Font* font(int pixels, bool bold, bool italic);
  bool ok_ = false;
  struct Face {
    TTF_Font* font = nullptr;
    int pixels = 0;
  };
  std::array<Face, 2> faces_;  // regular, bold
};

}  // namespace manja::sdl
