#pragma once
// Lays out and paints a label into an RGBA bitmap with SDL_ttf and the theme's font family
// (a regular and a bold face): markup runs, word wrap inside the box, the label's alignment,
// explicit line breaks and an optional outline that keeps it readable on any picture.
// Devanagari and Gujarati runs take a font of their own script and are shaped by HarfBuzz
// (conjuncts, vowel signs), each run told its script.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/sdl/markup.h"
#include "engine/math.h"
#include "engine/ui/text.h"

typedef struct _TTF_Font TTF_Font;

namespace manja::sdl {

struct TextBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;        // top row first
  int ink_left = 0, ink_right = 0;  // where the text lies across the bitmap
};

struct TextStyle {
  engine::Color colour{1, 1, 1, 1};
  float px = 14;           // base size in pixels
  float markup_scale = 1;  // pixels per <size=N> unit
  engine::TextAlignment align = engine::TextAlignment::MiddleCenter;
  bool bold = false;
  engine::Color outline{0, 0, 0, 0};  // alpha 0: none
};

// Where a font family's file is ("DejaVuSans" -> .../DejaVuSans.ttf).
std::string font_path(const std::string& family);

// The scripts the painter has fonts for; Latin also takes digits and punctuation.
enum class Script { Latin, Devanagari, Gujarati };
Script script_of(uint32_t code_point);
// A word cut where its script changes; marks, digits and punctuation stay with the run they
// follow.
std::vector<std::pair<Script, std::string>> script_runs(std::string_view utf8);
// The font files ("NotoSansGujarati-Regular.ttf", and bold) a script draws with; none for
// Latin, whose are the theme's.
std::vector<std::string> script_font_files(Script script);

class TextPainter {
 public:
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  bool ok() const { return ok_; }

  // The box is in pixels; text wider than it wraps, and longer text overflows it.
  TextBitmap paint(std::string_view markup, const TextStyle& style, int box_width, int box_height);
  // The scripts whose fonts were wanted and not found since the last call (their words were
  // drawn with the theme's font, as boxes): where fonts come later, those to fetch.
  std::vector<Script> take_missing_scripts();

 private:
  struct Segment {
    Script script;
    std::string text;
    int width = 0;
  };
  // A word: a segment per script, in one markup run's face.
  struct Piece {
    std::vector<Segment> segments;
    const TextRun* run;
    int pixels;  // font size
    int width = 0, ascent = 0, line_skip = 0, space = 0;
    bool space_before = false;
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0, ascent = 0, height = 0;
  };
  // The runs' words in lines no wider than `width` (a word wider than that has a line of its
  // own); a new line at every '\n'.
  std::vector<Line> break_lines(const std::vector<TextRun>& runs, float scale, int width);
  // Draws one line's words (outlined first when `outline`) with its left end at x, top at y.
  void compose(TextBitmap& out, const Line& line, int x, int y, int outline,
               const engine::Color& outline_colour);
  // The regular or bold face of a script at this size and slant.
  TTF_Font* font(int pixels, bool bold, bool italic, Script script = Script::Latin);
  bool ok_ = false;
  struct Face {
    TTF_Font* font = nullptr;
    int pixels = 0;
  };
  std::array<Face, 6> faces_;      // regular, bold of each Script
  std::array<bool, 3> missing_{};  // by Script, since take_missing_scripts
};

}  // namespace manja::sdl
