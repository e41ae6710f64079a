/*
 * Formats numbers, vectors and text for console replies, using the same output on every locale.
 */
#include "app/console/text_format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace manja::app::console {

std::string format_number(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // A negative zero is still zero to anyone comparing positions.
  if (v == 0) return "0";
  char buf[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same float,
  // which fit easily in 32 characters. It adds no terminator, so r.ptr marks the end.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string format_number(int v) {
  return std::to_string(v);
}

std::string format_vec3(engine::Vec3 v) {
  return format_number(v.x) + "," + format_number(v.y) + "," + format_number(v.z);
}

std::string single_line(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

}  // namespace manja::app::console
