#pragma once
// Window and picture sizes as the command line and the console write them: "WxH".
#include <string>
#include <string_view>

namespace manja::app {

inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 8192;

// "WxH" with both sides kMinSide..kMaxSide; false (and nothing written) otherwise.
bool parse_size(std::string_view text, int& width, int& height);

// What `command` (e.g. "manja play") says of a --size it cannot use.
std::string bad_size_message(std::string_view command, std::string_view text);

}  // namespace manja::app
