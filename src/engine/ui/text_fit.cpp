#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace manja::engine {

namespace {

// Advance widths of printable ASCII (32..126) in thousandths of the font size, measured from
// DejaVu Sans and DejaVu Sans Bold (the theme's faces) at 1000 px.
constexpr short kRegular[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361,  318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 347, 677, 557, 863, 748, 787, 603, 787, 695, 635,  617, 732, 684, 989, 685,
    615, 685, 390, 337, 390, 838, 520, 500, 613, 635, 550, 635, 615, 372,  635, 634, 278, 297, 579,
    278, 974, 634, 612, 635, 635, 412, 521, 392, 634, 592, 818, 592, 592,  525, 636, 337, 636, 838};
constexpr short kBold[95] = {
    348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 366,
    696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
    1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 429, 806, 637, 995,  837, 850,
    733,  850, 770, 720, 682, 812,  774, 1103, 771, 744, 725, 457, 366, 457,  838, 500,
    500,  675, 716, 593, 716, 678,  444, 716,  712, 343, 377, 685, 343, 1042, 712, 687,
    716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838};
// Any other character (a symbol, another script) counts as a wide letter.
constexpr short kOther = 850;
constexpr float kLineSkip = 1.165f;

std::vector<std::string> split(std::string_view s, char by) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == by)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

}  // namespace

namespace {

// A Devanagari or Gujarati mark drawn on the letter before it (vowel signs, virama, nukta,
// candrabindu, anusvara, visarga): it takes no room of its own.
bool combining(std::string_view utf8) {
  if (utf8.size() < 3) return false;
  const auto b = [&](size_t k) {
    return static_cast<unsigned>(static_cast<unsigned char>(utf8[k]));
  };
  const unsigned cp = ((b(0) & 0x0f) << 12) | ((b(1) & 0x3f) << 6) | (b(2) & 0x3f);
  const unsigned off = cp & 0x7f, block = cp & ~0x7fu;
  if (block != 0x900 && block != 0xa80) return false;
  return off <= 0x03 || (off >= 0x3a && off <= 0x4f) || (off >= 0x51 && off <= 0x57) ||
         off == 0x62 || off == 0x63;
}

}  // namespace

float text_width(std::string_view line, float px, bool bold) {
  const short* table = bold ? kBold : kRegular;
  // The painter sizes its face in whole pixels, and a hinted face advances each letter by
  // whole pixels too.
  const float size = std::round(px);
  float sum = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c >= 32 && c < 127)
      sum += std::round(static_cast<float>(table[c - 32]) * size / 1000.0f);
    else if ((c & 0xC0) != 0x80 && !((c & 0xF0) == 0xE0 && combining(line.substr(i, 3))))
      sum += std::round(kOther * size / 1000.0f);  // a multi-byte character's first byte
  }
  return sum;
}

float line_height(float px) {
  return std::round(px) * kLineSkip;
}

bool text_fits(const DrawOp& op, Rect box) {
  if (op.text.empty()) return true;
  const std::string plain = strip_markup(op.text);
  const float icon = op.icon ? op.icon_size : 0;
  const float gap = icon > 0 ? op.px * 0.3f : 0;
  const float outline = op.outline.a > 0 ? std::max(1.0f, std::floor(op.px * 0.09f)) : 0;
  const float wrap = op.rect.size().x - 2 * outline - icon - gap;
  const float space = text_width(" ", op.px, op.bold);
  float widest = 0;
  int lines = 0;
  for (const auto& paragraph : split(plain, '\n')) {
    float width = 0;
    ++lines;
    for (const auto& word : split(paragraph, ' ')) {
      if (word.empty()) continue;
      const float w = text_width(word, op.px, op.bold);
      if (width > 0 && width + space + w > wrap) {
        ++lines;
        width = w;
      } else {
        width += (width > 0 ? space : 0) + w;
      }
      widest = std::max(widest, width);
    }
  }
  constexpr float kSlack = 1;  // a pixel of rounding
  const float tall = static_cast<float>(lines) * line_height(op.px);
  return widest + icon + gap + 2 * outline <= box.size().x + kSlack &&
         tall <= box.size().y + kSlack && widest + 2 * outline <= op.rect.size().x + kSlack;
}

}  // namespace manja::engine
