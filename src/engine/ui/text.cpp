/*
 * Strips known markup tags from label text in one pass, so "<size=20>mtr</size>" becomes "mtr".
 */
#include "engine/ui/text.h"

namespace manja::engine {
namespace {

bool is_markup_tag(std::string_view tag) {
  // An opening tag needs a value: "color=" alone is not a tag and stays in the text.
  for (std::string_view open : {"color=", "size="})
    if (tag.starts_with(open) && tag.size() > open.size()) return true;
  for (std::string_view whole : {"/color", "/size", "b", "/b", "i", "/i"})
    if (tag == whole) return true;
  return false;
}

}  // namespace

std::string Text::plain_text() const {
  return strip_markup(text_);
}

std::string strip_markup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && is_markup_tag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // A '<' that starts no known tag is copied and the scan moves on by one character, so "<<b>x"
    // still loses its inner tag and gives "<x".
    out += text[i++];
  }
  return out;
}

}  // namespace manja::engine
