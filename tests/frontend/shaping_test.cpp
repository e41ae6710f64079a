// Devanagari and Gujarati need shaping: a conjunct (consonant, virama, consonant) and a vowel
// sign must come out as one cluster of joined glyphs, not a glyph per code point. Checked with
// HarfBuzz on the fonts the text painter opens, and that the SDL_ttf we draw with shapes.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/text_painter.h"

namespace manja::sdl {
namespace {

struct Shaped {
  unsigned glyphs = 0;
  std::set<unsigned> clusters;
};

Shaped shape(const std::string& font_file, const std::string& text) {
  Shaped out;
  hb_blob_t* blob = hb_blob_create_from_file(font_file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf8(buf, text.c_str(), -1, 0, -1);
  hb_buffer_guess_segment_properties(buf);
  hb_shape(font, buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  out.glyphs = n;
  for (unsigned i = 0; i < n; ++i) {
    EXPECT_NE(info[i].codepoint, 0u) << "a glyph the font lacks in \"" << text << "\"";
    out.clusters.insert(info[i].cluster);
  }
  hb_buffer_destroy(buf);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return out;
}

size_t code_points(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xc0) != 0x80;
  return n;
}

TEST(Shaping, TheSdlTtfWeDrawWithShapesWithHarfBuzz) {
  int major = 0, minor = 0, patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  EXPECT_GT(major, 0) << "SDL_ttf built without HarfBuzz draws Indic text unshaped";
}

TEST(Shaping, ConjunctsJoinAndVowelSignsStayWithTheirLetter) {
  struct Case {
    const char* font;
    const char* text;
    bool conjunct;    // fewer glyphs than code points: letters joined
    size_t clusters;  // what a reader sees as letters, each sign kept with its letter
  };
  const Case cases[] = {
      {"NotoSansDevanagari-Regular", "क्षि", true, 1},  // k + virama + ss, the i sign before them
      {"NotoSansDevanagari-Regular", "किस्मत", true, 4},
      {"NotoSansDevanagari-Bold", "खेंच", false, 2},  // kh + e sign + anusvara, then c
      {"NotoSansDevanagari-Regular", "पतंगें", false, 3},
      {"NotoSansGujarati-Regular", "પ્રગતિ", true, 3},  // p + virama + r, g, t + i sign
      {"NotoSansGujarati-Bold", "ઢીલ", false, 2},
      {"NotoSansGujarati-Regular", "કાઈ પો છે", false, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = font_path(c.font);
    ASSERT_NE(file, std::string(c.font) + ".ttf") << "no font " << c.font;
    const Shaped s = shape(file, c.text);
    if (c.conjunct) {
      EXPECT_LT(s.glyphs, code_points(c.text)) << "a glyph per code point: not joined";
    }
    EXPECT_EQ(s.clusters.size(), c.clusters);
  }
}

// The painter draws each script's word in that script's font: its ink is as wide as the
// script's font measures the word, not as the Latin font's boxes would be.
TEST(Shaping, ThePainterDrawsEachScriptInItsOwnFont) {
  TextPainter painter;
  ASSERT_TRUE(painter.ok());
  struct Case {
    const char* text;
    const char* font;
  };
  for (const Case& c :
       {Case{"पतंगें", "NotoSansDevanagari-Regular"}, Case{"પતંગો", "NotoSansGujarati-Regular"}}) {
    SCOPED_TRACE(c.text);
    TextStyle style;
    style.px = 40;
    style.align = engine::TextAlignment::MiddleLeft;
    const TextBitmap bmp = painter.paint(c.text, style, 400, 80);
    auto width_in = [&](const std::string& family) {
      TTF_Font* f = TTF_OpenFont(font_path(family).c_str(), 40);
      int w = 0;
      if (f) TTF_SizeUTF8(f, c.text, &w, nullptr), TTF_CloseFont(f);
      return w;
    };
    const int own = width_in(c.font), latin = width_in("DejaVuSans");
    ASSERT_NE(own, latin);
    EXPECT_EQ(bmp.ink_right - bmp.ink_left, own);
  }
}

TEST(Shaping, WordsAreCutIntoRunsOfOneScript) {
  using R = std::vector<std::pair<Script, std::string>>;
  EXPECT_EQ(script_runs("पेच!"), (R{{Script::Devanagari, "पेच!"}}));
  EXPECT_EQ(script_runs("TAP"), (R{{Script::Latin, "TAP"}}));
  EXPECT_EQ(script_runs("2500"), (R{{Script::Latin, "2500"}}));
  EXPECT_EQ(script_runs("1.ખેંચ"), (R{{Script::Latin, "1."}, {Script::Gujarati, "ખેંચ"}}));
  EXPECT_EQ(script_runs("ok।हाँ"), (R{{Script::Latin, "ok"}, {Script::Devanagari, "।हाँ"}}));
}

}  // namespace
}  // namespace manja::sdl
