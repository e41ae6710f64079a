#pragma once
// How the console writes values: numbers in their shortest exact form (floats as 32-bit
// values, so 0.7f prints "0.7"), texts JSON-quoted.
#include <string>
#include <string_view>

#include "engine/math.h"

namespace manja::app::console {

std::string format_number(float v);
std::string format_number(int v);
// "x,y,z"
std::string format_vec3(engine::Vec3 v);
// Line breaks as \n and \r, so a label's text stays on its reply line.
std::string single_line(std::string_view text);
// A JSON string literal: quotes, backslash and control characters escaped.
std::string json_quote(std::string_view text);

}  // namespace manja::app::console
