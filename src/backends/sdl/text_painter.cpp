/*
 * Paints marked-up text into an RGBA bitmap on the CPU. paint() has the markup split into styled
 * runs, break_lines() measures the words and wraps them, and compose() renders the pieces line by
 * line through blend(). Words are further cut into script segments, since one font does not cover
 * all the scripts. Measuring and drawing both get their faces from font(), which keeps them open
 * and resizes them in place, so a returned face holds its size and style just until the next
 * request for it.
 */
#include "backends/sdl/text_painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "backends/sdl/markup.h"
#include "engine/ui/theme.h"

namespace manja::sdl {
namespace {

// The script fonts: regular and bold.
const char* script_font(Script s, bool bold) {
  // Null means the script has no font of its own and the theme's is used, which is also what ends
  // the fallback in font().
  switch (s) {
    case Script::Devanagari:
      return bold ? "NotoSansDevanagari-Bold" : "NotoSansDevanagari-Regular";
    case Script::Gujarati:
      return bold ? "NotoSansGujarati-Bold" : "NotoSansGujarati-Regular";
    case Script::Latin:
      break;
  }
  return nullptr;
}

// HarfBuzz's name of the script (ISO 15924).
const char* script_tag(Script s) {
  return s == Script::Devanagari ? "Deva" : s == Script::Gujarati ? "Gujr" : "Latn";
}

// Decodes the UTF-8 sequence at i, which must be inside s, and moves i past it. The lead byte
// gives the length: e0 a4 85 is three bytes, and 0, 0x24 and 0x05 join to 0x905. A sequence cut
// off by the end of s still advances i by its full length, so i may end up beyond s.size();
// callers must compare with <, not !=.
uint32_t next_code_point(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
  uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
  for (size_t k = 1; k < len && i + k < s.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  i += len;
  return cp;
}

// 0 is left, 1 centre, 2 right; an alignment not listed here counts as centre.
int column(engine::TextAlignment a) {
  using A = engine::TextAlignment;
  if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return 0;
  if (a == A::UpperRight || a == A::MiddleRight || a == A::LowerRight) return 2;
  return 1;
}

// 0 is top, 1 middle, 2 bottom, with middle for the rest.
int row(engine::TextAlignment a) {
  using A = engine::TextAlignment;
  if (a == A::UpperLeft || a == A::UpperCenter || a == A::UpperRight) return 0;
  if (a == A::LowerLeft || a == A::LowerCenter || a == A::LowerRight) return 2;
  return 1;
}

// SDL's own file opening leaves the descriptor open across exec, so every program the game
// starts (the URL opener) would inherit the font; this one is close-on-exec.
TTF_Font* open_font(const std::string& path, int pixels) {
  // Ownership passes from the descriptor to the FILE, then to the SDL_RWops, then to the font. A
  // failed step closes what the step before it owned, and once fdopen has succeeded the descriptor
  // must be closed through the FILE alone.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE* file = fdopen(fd, "rb");
  if (!file) {
    close(fd);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
  if (!rw) {
    std::fclose(file);
    return nullptr;
  }
  return TTF_OpenFontRW(rw, 1, pixels);  // closes rw, and so the file, when done
}

}  // namespace

// The ranges are the Unicode blocks of the two scripts. Latin stands for everything else,
// including scripts with no font listed here.
Script script_of(uint32_t cp) {
  if (cp >= 0x900 && cp <= 0x97f) return Script::Devanagari;
  if (cp >= 0xa80 && cp <= 0xaff) return Script::Gujarati;
  return Script::Latin;
}

// Splits text into stretches of one script, losing no bytes: joined together, the runs give back
// the input. Digits after a Devanagari letter stay in its run, while digits at the very start open
// a Latin run that a following Devanagari letter then ends. Joiners must stay with their letters
// because shaping sees one run at a time.
std::vector<std::pair<Script, std::string>> script_runs(std::string_view utf8) {
  std::vector<std::pair<Script, std::string>> out;
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t start = i;
    const uint32_t cp = next_code_point(utf8, i);
    const Script s = script_of(cp);
    // Joiners, marks, digits and punctuation are no script's own: they stay with the run.
    const bool neutral =
        cp == 0x200c || cp == 0x200d || (cp < 0x80 && !std::isalpha(static_cast<int>(cp)));
    if (out.empty() || (!neutral && out.back().first != s))
      out.emplace_back(neutral && out.empty() ? Script::Latin : s, std::string());
    out.back().second.append(utf8.substr(start, i - start));
  }
  return out;
}

// Empty for Latin, whose font comes from the theme.
std::vector<std::string> script_font_files(Script script) {
  std::vector<std::string> out;
  for (bool bold : {false, true})
    if (const char* f = script_font(script, bold)) out.push_back(std::string(f) + ".ttf");
  return out;
}

// The first directory that has the file wins. If none has it the bare name is returned, so opening
// it looks in the working directory.
std::string font_path(const std::string& family) {
  const std::string file = family + ".ttf";
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                          "/usr/share/fonts/truetype/noto/", "/usr/share/fonts/noto/",
                          "/usr/share/fonts/TTF/", "/fonts/"}) {
    std::string p = std::string(dir) + file;
    if (std::filesystem::exists(p)) return p;
  }
  return file;
}

TextPainter::TextPainter() {
  // SDL_ttf may already be running, in which case it is not initialised again. If it cannot start,
  // paint() returns an empty bitmap.
  ok_ = TTF_WasInit() > 0 || TTF_Init() == 0;
}

// TTF_CloseFont needs SDL_ttf still running, so a painter must be destroyed before TTF_Quit.
TextPainter::~TextPainter() {
  for (auto& face : faces_)
    if (face.font) TTF_CloseFont(face.font);
}

std::vector<Script> TextPainter::take_missing_scripts() {
  std::vector<Script> out;
  // Reading clears the flags: a script is reported again only if font() fails to open its face
  // after this call.
  for (size_t i = 0; i < missing_.size(); ++i)
    if (std::exchange(missing_[i], false)) out.push_back(static_cast<Script>(i));
  return out;
}

// Returns the shared face for the script and weight, set to the size and slant asked for, or null
// if not even the theme's font opens. Italic is not part of the slot, being a style switched on
// the same face. The caller must not close the result.
TTF_Font* TextPainter::font(int pixels, bool bold, bool italic, Script script) {
  pixels = std::clamp(pixels, 4, 400);
  // One open face per style, sized as asked: a face per size kept a copy of the font's
  // tables for each of the dozen sizes a screen uses.
  Face& face = faces_[static_cast<size_t>(script) * 2 + (bold ? 1 : 0)];
  if (!face.font) {
    const auto& th = engine::theme();
    const char* own = script_font(script, bold);
    face.font = open_font(font_path(own ? own : bold ? th.bold_font : th.font), pixels);
    face.pixels = pixels;
    if (face.font) {
      TTF_SetFontScriptName(face.font, script_tag(script));
      TTF_SetFontDirection(face.font, TTF_DIRECTION_LTR);
    }
    // Without its script's font a run falls back to the theme's (boxes, but no lost word).
    if (!face.font && own) {
      missing_[static_cast<size_t>(script)] = true;
      // The fallback is not stored in the script's own slot, so the next request tries its file
      // again and picks it up if it has appeared meanwhile.
      return font(pixels, bold, italic, Script::Latin);
    }
  }
  if (!face.font) return nullptr;
  // If resizing fails, pixels keeps the old value and the next call tries again.
  if (face.pixels != pixels && TTF_SetFontSize(face.font, pixels) == 0) face.pixels = pixels;
  const int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
  // Setting a style drops the face's cached glyphs, so it is done just on a change.
  if (TTF_GetFontStyle(face.font) != style) TTF_SetFontStyle(face.font, style);
  return face.font;
}

namespace {

// Alpha is left opaque here because blend() applies the colour's alpha; using it in both places
// would count it twice.
SDL_Color sdl_colour(const engine::Color& c) {
  return {static_cast<Uint8>(std::clamp(c.r, 0.0f, 1.0f) * 255),
          static_cast<Uint8>(std::clamp(c.g, 0.0f, 1.0f) * 255),
          static_cast<Uint8>(std::clamp(c.b, 0.0f, 1.0f) * 255), 255};
}

// Lays a rendered surface (freed here) over the bitmap with its top left at x, top, its
// coverage scaled by alpha ("over" compositing, so outline and letters blend).
void blend(TextBitmap& out, SDL_Surface* s, int x, int top, float alpha) {
  if (!s) return;
  // This format puts the bytes in R, G, B, A order on little-endian machines, which is the order
  // of the bitmap.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!conv) return;
  for (int sy = 0; sy < conv->h; ++sy) {
    const int dy = top + sy;
    // Outlines and overlong text can reach past the bitmap, so pixels outside it are skipped.
    if (dy < 0 || dy >= out.height) continue;
    const auto* src = static_cast<const uint8_t*>(conv->pixels) + sy * conv->pitch;
    for (int sx = 0; sx < conv->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= out.width) continue;
      const uint8_t* s4 = src + sx * 4;
      uint8_t* d = &out.rgba[(static_cast<size_t>(dy) * out.width + dx) * 4];
      const float a = s4[3] / 255.0f * alpha;
      // Colours are not premultiplied, hence the division by oa. Half coverage of 200 over an
      // opaque 100 gives (200 * 0.5 + 100 * 0.5) / 1 = 150; over an empty pixel it gives 200 with
      // alpha 127. The test for oa <= 0 avoids dividing by zero.
      const float keep = d[3] / 255.0f * (1 - a);
      const float oa = a + keep;
      if (oa <= 0) continue;
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s4[k] * a + d[k] * keep) / oa);
      d[3] = static_cast<uint8_t>(oa * 255);
    }
  }
  SDL_FreeSurface(conv);
}

}  // namespace

// There is at least one line, even for empty text. Pieces keep pointers into runs, so runs must
// outlive the lines and must not be resized while they are in use.
std::vector<TextPainter::Line> TextPainter::break_lines(const std::vector<TextRun>& runs,
                                                        float scale, int width) {
  // Words with their runs; a new line starts at every '\n' and where a word would overflow.
  std::vector<Line> lines(1);
  for (const auto& run : runs) {
    const int pixels = static_cast<int>(std::lround(run.size * scale));
    TTF_Font* f = font(pixels, run.bold, run.italic);
    if (!f) continue;
    int space_w = 0;
    TTF_SizeUTF8(f, " ", &space_w, nullptr);
    const int ascent = TTF_FontAscent(f), skip = TTF_FontLineSkip(f);
    size_t i = 0;
    bool space = false;
    // i may equal the text's size after a trailing separator; the search then finds nothing and
    // the loop ends at the break below.
    while (i <= run.text.size()) {
      const size_t end = run.text.find_first_of(" \n", i);
      const std::string word = run.text.substr(i, end == std::string::npos ? end : end - i);
      if (!word.empty()) {
        Piece p{{}, &run, pixels};
        p.ascent = ascent, p.line_skip = skip, p.space = space_w;
        for (auto& [script, text] : script_runs(word)) {
          Segment seg{script, text};
          TTF_Font* sf = font(pixels, run.bold, run.italic, script);
          if (!sf) continue;
          TTF_SizeUTF8(sf, text.c_str(), &seg.width, nullptr);
          p.width += seg.width;
          p.ascent = std::max(p.ascent, TTF_FontAscent(sf));
          p.line_skip = std::max(p.line_skip, TTF_FontLineSkip(sf));
          p.segments.push_back(std::move(seg));
        }
        Line& line = lines.back();
        // Spaces are not stored as text: several in a row within a run become one gap, and a gap
        // at the start of a line is dropped.
        p.space_before = space && !line.pieces.empty();
        const int add = p.width + (p.space_before ? space_w : 0);
        // With a width of 100, a line at 60, a space of 5 and a word of 40 make 105, so the word
        // opens a new line at width 40. A word too wide for an empty line is placed anyway, and
        // paint() widens the bitmap for it.
        if (!line.pieces.empty() && line.width + add > width) {
          lines.emplace_back();
          p.space_before = false;
          lines.back().pieces.push_back(p);
          lines.back().width = p.width;
        } else {
          line.pieces.push_back(p);
          line.width += add;
        }
      }
      if (end == std::string::npos) break;
      if (run.text[end] == '\n') {
        lines.emplace_back();
        space = false;
      } else {
        space = true;
      }
      i = end + 1;
    }
  }
  return lines;
}

void TextPainter::compose(TextBitmap& out, const Line& line, int x, int y, int outline,
                          const engine::Color& outline_colour) {
  for (const auto& p : line.pieces) {
    if (p.space_before) x += p.space;
    for (const Segment& seg : p.segments) {
      TTF_Font* f = font(p.pixels, p.run->bold, p.run->italic, seg.script);
      if (f) {
        // Lines up the baselines: with a line ascent of 30, a font with ascent 20 starts 10 pixels
        // lower.
        const int top = y + line.ascent - TTF_FontAscent(f);
        if (outline > 0) {
          TTF_SetFontOutline(f, outline);
          // The outline goes under the letters. Its surface is larger by outline pixels on each
          // side, hence the shift up and left.
          blend(out, TTF_RenderUTF8_Blended(f, seg.text.c_str(), sdl_colour(outline_colour)),
                x - outline, top - outline, std::clamp(outline_colour.a, 0.0f, 1.0f));
          // The face is shared, so an outline left on would spill into the letters drawn next and
          // into later measuring.
          TTF_SetFontOutline(f, 0);
        }
        blend(out, TTF_RenderUTF8_Blended(f, seg.text.c_str(), sdl_colour(p.run->color)), x, top,
              std::clamp(p.run->color.a, 0.0f, 1.0f));
      }
      // Advances even when no font was found, keeping the rest of the line where it was measured.
      x += seg.width;
    }
  }
}

TextBitmap TextPainter::paint(std::string_view markup, const TextStyle& style, int box_width,
                              int box_height) {
  TextBitmap out;
  if (!ok_) return out;
  const float scale = std::max(0.01f, style.markup_scale);
  // Run sizes are in markup units and break_lines() multiplies them by scale. With px 30 and scale
  // 0.5, plain text gets size 60 and comes out at 30 pixels, while a run of size 40 comes out at
  // 20.
  const float font_size = style.px / scale;
  const auto align = style.align;
  auto runs = parse_markup(markup, style.colour, font_size);
  if (style.bold)
    for (auto& r : runs) r.bold = true;
  // About a eleventh of the text size, rounded down but at least 1: px 30 gives 2, px 10 gives 1.
  // A fully transparent outline colour means no outline.
  const int outline = style.outline.a > 0 ? std::max(1, static_cast<int>(style.px * 0.09f)) : 0;

  std::vector<Line> lines = break_lines(runs, scale, box_width - 2 * outline);
  int total_h = 0, max_w = 0;
  for (auto& line : lines) {
    for (auto& p : line.pieces) {
      line.ascent = std::max(line.ascent, p.ascent);
      line.height = std::max(line.height, p.line_skip);
    }
    // A blank line has no font metrics to take, so its height is estimated from the text size: 30
    // pixels give 35.
    if (line.pieces.empty()) line.height = static_cast<int>(font_size * scale * 1.17f);
    total_h += line.height;
    max_w = std::max(max_w, line.width);
  }
  // The bitmap grows beyond the box when the text does not fit, and is at least 1 by 1.
  out.width = std::max(1, std::max(box_width, max_w + 2 * outline));
  out.height = std::max(1, std::max(box_height, total_h));
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);

  // For a height of 100 and 60 of text, y starts at 0, 20 or 40. Text taller than the box starts
  // at 0 in all three cases, as the bitmap is then exactly its height.
  int y = row(align) == 0 ? 0 : row(align) == 1 ? (out.height - total_h) / 2 : out.height - total_h;
  for (const auto& line : lines) {
    const int x = column(align) == 0   ? outline
                  : column(align) == 1 ? (out.width - line.width) / 2
                                       : out.width - line.width - outline;
    if (!line.pieces.empty()) {
      // ink_right at 0 stands for no text placed yet. The ink range covers the lines' measured
      // widths without the outline, and blank lines do not count.
      const bool first = out.ink_right == 0;
      out.ink_left = first ? x : std::min(out.ink_left, x);
      out.ink_right = std::max(out.ink_right, x + line.width);
    }
    compose(out, line, x, y, outline, style.outline);
    y += line.height;
  }
  return out;
}

}  // namespace manja::sdl
