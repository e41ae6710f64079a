#pragma once
// How the console writes values: numbers in their shortest exact form (floats as 32-bit
// values, so 0.7f prints "0.7"), texts JSON-quoted.
#include <string>
#include <string_view>

#include "engine/math.h"
#include "platform/json_quote.h"

namespace manja::app::console {

std::string format_number(float v);
std::string format_number(int v);
// "x,y,z"
std::string format_vec3(engine::Vec3 v);
// Line breaks as \n and \r, so a label's text stays on its reply line.
std::string single_line(std::string_view text);
using platform::json_quote;

}  // namespace manja::app::console
