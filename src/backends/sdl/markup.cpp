/*
 * Splits marked-up text into runs of one style each, and reads colours by name or hex. The parser
 * walks the text once, holding a current run and a stack of the styles in force before each open
 * tag. A tag it knows flushes the run and changes its style; everything else is added to the run's
 * text. The colour reader serves the color tag and can also be called on its own.
 */
#include "backends/sdl/markup.h"

#include <array>
#include <charconv>
#include <utility>

namespace manja::sdl {
namespace {

constexpr std::array<std::pair<std::string_view, uint32_t>, 19> kNamed = {{
    {"black", 0x000000ff},  {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"aqua", 0x00ffffff},    {"darkblue", 0x0000a0ff},
    {"green", 0x008000ff},  {"grey", 0x808080ff},    {"gray", 0x808080ff},
    {"lime", 0x00ff00ff},   {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},
    {"navy", 0x000080ff},   {"orange", 0xffa500ff},  {"purple", 0x800080ff},
    {"red", 0xff0000ff},    {"silver", 0xc0c0c0ff},  {"white", 0xffffffff},
    {"yellow", 0xffff00ff},
}};

// Red sits in the top byte and alpha in the lowest: 0xffa500ff becomes 1, 165/255 (about 0.647),
// 0, 1.
engine::Color from_rgba(uint32_t v) {
  return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
          (v & 0xff) / 255.0f};
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

enum class Tag { Color, Size, Bold, Italic };

struct Open {
  Tag tag;
  TextRun style;
};

}  // namespace

std::optional<engine::Color> parse_color(std::string_view spec) {
  spec = unquote(spec);
  if (spec.starts_with('#')) {
    std::string_view h = spec.substr(1);
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(h.data(), h.data() + h.size(), v, 16);
    // The hex digits must fill the rest of the spec: "#12g" stops early, a bare "#" has no digits,
    // and a value past 32 bits is out of range. All three give no colour.
    if (ec != std::errc() || end != h.data() + h.size()) return std::nullopt;
    switch (h.size()) {
      case 3:
        // Each digit is doubled by 0x11, so #f80 becomes ff, 88, 00 with full alpha.
        return from_rgba(((v >> 8 & 0xf) * 0x11) << 24 | ((v >> 4 & 0xf) * 0x11) << 16 |
                         ((v & 0xf) * 0x11) << 8 | 0xff);
      case 6:
        return from_rgba(v << 8 | 0xff);
      case 8:
        return from_rgba(v);
      default:
        return std::nullopt;
    }
  }
  const std::string name = lower(spec);
  for (auto [n, v] : kNamed)
    if (n == name) return from_rgba(v);
  return std::nullopt;
}

std::vector<TextRun> parse_markup(std::string_view text, engine::Color base, float base_size) {
  std::vector<TextRun> runs;
  std::vector<Open> stack;
  TextRun cur{"", base, base_size};
  auto flush = [&] {
    // Tags side by side leave no text between them, and an empty run is not emitted.
    if (!cur.text.empty()) runs.push_back(cur);
    cur.text.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view tag = text.substr(i + 1, close - i - 1);
      std::optional<Tag> opens, ends;
      TextRun next = cur;
      if (tag.starts_with("color=")) {
        // A colour that does not parse leaves opens empty, so the tag itself ends up as text.
        if (auto c = parse_color(tag.substr(6))) opens = Tag::Color, next.color = *c;
      } else if (tag.starts_with("size=")) {
        float v = 0;
        const auto sv = unquote(tag.substr(5));
        auto [end, ec] = std::from_chars(sv.data(), sv.data() + sv.size(), v);
        // The whole value must be a number above zero: "12px" or "0" leaves the tag as text.
        if (ec == std::errc() && end == sv.data() + sv.size() && v > 0)
          opens = Tag::Size, next.size = v;
      } else if (tag == "b") {
        opens = Tag::Bold, next.bold = true;
      } else if (tag == "i") {
        opens = Tag::Italic, next.italic = true;
      } else if (tag == "/color") {
        ends = Tag::Color;
      } else if (tag == "/size") {
        ends = Tag::Size;
      } else if (tag == "/b") {
        ends = Tag::Bold;
      } else if (tag == "/i") {
        ends = Tag::Italic;
      }
      if (opens) {
        flush();
        // Saves the style from before the tag; the flush has just emptied the text, so only style
        // is kept.
        stack.push_back({*opens, cur});
        cur.color = next.color, cur.size = next.size, cur.bold = next.bold,
        cur.italic = next.italic;
        i = close + 1;
        continue;
      }
      if (ends) {
        // Closes the innermost open tag of that kind; one never opened is dropped.
        for (size_t k = stack.size(); k-- > 0;)
          if (stack[k].tag == *ends) {
            flush();
            const TextRun restore = stack[k].style;
            // Cuts off the matched tag and those opened inside it: in <b><i>x</b>y the y is plain
            // again, and a later </i> finds nothing to close.
            stack.resize(k);
            cur.color = restore.color, cur.size = restore.size, cur.bold = restore.bold,
            cur.italic = restore.italic;
            break;
          }
        i = close + 1;
        continue;
      }
    }
    // Only one character is taken, so a '<' that began no known tag does not hide a real tag after
    // it: in "a < b <b>c" the c is still bold.
    cur.text += text[i++];
  }
  flush();
  return runs;
}

}  // namespace manja::sdl
