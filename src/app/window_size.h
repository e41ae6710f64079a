#pragma once
// Window and picture sizes as the command line and the console write them: "WxH".
#include <string_view>

namespace manja::app {

inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 8192;

// "WxH" with both sides kMinSide..kMaxSide; false (and nothing written) otherwise.
bool parse_size(std::string_view text, int& width, int& height);

}  // namespace manja::app
