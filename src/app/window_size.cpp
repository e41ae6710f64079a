/*
 * Reads a size such as 1280x720 and words the complaint for one that fails, both by the same side
 * limits.
 */
#include "app/window_size.h"

#include <charconv>

#include "platform/printable.h"

namespace manja::app {

using platform::printable;

bool parse_size(std::string_view text, int& width, int& height) {
  // The split is at the first x, so 640x480x2 leaves 480x2 on the right, where from_chars stops
  // early and the end check rejects it.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto side = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= kMinSide && out <= kMaxSide;
  };
  int w = 0, h = 0;
  if (!side(text.substr(0, x), w) || !side(text.substr(x + 1), h)) return false;
  width = w, height = h;
  return true;
}

std::string bad_size_message(std::string_view command, std::string_view text) {
  return std::string(command) + ": bad --size '" + printable(text) + "': expected WxH, each side " +
         std::to_string(kMinSide) + ".." + std::to_string(kMaxSide) + " (1280x720)";
}

}  // namespace manja::app
