/*
 * Parses flags and comma-separated vectors from text. The vector functions share parse_floats,
 * which cuts the text at commas and hands each piece to parse_part; a bad piece throws from there
 * and passes through to the caller. The flag parser instead logs and returns false.
 */
#include "util/type_relate.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/log.h"

namespace manja::Utility::TypeRelate {

namespace {

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

float parse_part(std::string_view part, std::string_view whole) {
  std::string_view s = trim(part);
  // from_chars accepts a leading minus but no plus, so the plus is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must use up the whole trimmed part: "1.5f" stops before the "f" and throws, as does
  // a value too large for a float.
  if (s.empty() || ec != std::errc{} || end != s.data() + s.size())
    throw std::invalid_argument("not a number: \"" + std::string(part) + "\" in \"" +
                                std::string(whole) + "\"");
  return v;
}

// The first N comma-separated parts as floats.
template <size_t N>
std::array<float, N> parse_floats(std::string_view value) {
  std::array<float, N> out{};
  std::string_view rest = value;
  bool more = true;
  for (size_t i = 0; i < N; ++i) {
    if (!more)
      throw std::invalid_argument("expected " + std::to_string(N) + " comma-separated numbers: \"" +
                                  std::string(value) + "\"");
    const auto comma = rest.find(',');
    // Without a comma, npos makes substr take the rest of the text. For three floats, "1,2" then
    // fails the count check, while "1,2," fails here on an empty third part.
    out[i] = parse_part(rest.substr(0, comma), value);
    more = comma != std::string_view::npos;
    if (more) rest.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace

bool StringToBool(std::string_view value) {
  // The comparison is exact, with no trimming: " T" is logged and gives false.
  if (value == "T") return true;
  if (value != "F") engine::debug_log_error("Unable to convert value:[" + std::string(value) + "]");
  return false;
}

engine::Vec2 StringToVector2(std::string_view value) {
  const auto v = parse_floats<2>(value);
  return {v[0], v[1]};
}

engine::Vec3 StringToVector3(std::string_view value) {
  const auto v = parse_floats<3>(value);
  return {v[0], v[1], v[2]};
}

}  // namespace manja::Utility::TypeRelate
