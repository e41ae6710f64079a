/*
 * Maps look enums to lower-case words by using the enum's numeric value as an index, so both
 * tables must keep their enum's order.
 */
#include "engine/ui/look.h"

#include <array>

namespace manja::engine {

std::string_view style_name(Style s) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "none", "primary", "secondary", "danger", "icon", "title", "body", "number"};
  return kNames[static_cast<size_t>(s)];
}

std::string_view icon_name(Icon i) {
  // Sized from the last Icon: one name too many fails to compile, while a missing one shifts those
  // after it and leaves an empty view at the end.
  static constexpr std::array<std::string_view, kIconCount> kNames = {
      "none",    "coin",    "star",         "cut_kite",      "gear",  "info",  "help",
      "close",   "sound",   "vibration_on", "vibration_off", "play",  "pause", "home",
      "restart", "next",    "prev",         "shop",          "video", "tick",  "lock",
      "share",   "rate",    "more",         "gift",          "spin",  "kite",  "face",
      "pull",    "let_out", "tap",          "no_net"};
  return kNames[static_cast<size_t>(i)];
}

}  // namespace manja::engine
