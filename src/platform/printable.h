#pragma once
// Text on its way to a terminal: control characters (ESC, NUL, line breaks, the C1 set) and
// bytes that are not UTF-8 are written as \xNN, so a name or a value from outside can neither
// drive the terminal nor break a message over lines.
#include <string>
#include <string_view>

namespace manja::platform {

std::string printable(std::string_view text);

}  // namespace manja::platform
