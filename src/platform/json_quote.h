#pragma once
// Texts in console answers and request lines are JSON string literals, so a line break or a
// quote inside a label can never split or fake a line.
#include <string>
#include <string_view>

namespace manja::platform {

// Double-quoted with JSON escapes (quote, backslash, control characters).
std::string json_quote(std::string_view text);

}  // namespace manja::platform
