#pragma once
// Text-to-value parsing. Numbers use "." as the decimal separator.
#include <string_view>

#include "engine/math.h"

namespace manja::Utility::TypeRelate {

// Only "T" and "F" are flags; any other text logs "Unable to convert value:[text]" and is false.
bool StringToBool(std::string_view value);
// Comma-separated floats; parts past the second (third) are ignored. A missing or malformed
// part throws std::invalid_argument.
engine::Vec2 StringToVector2(std::string_view value);
engine::Vec3 StringToVector3(std::string_view value);

template <typename T>
T GetDefaultValue() {
  return T{};
}

}  // namespace manja::Utility::TypeRelate
