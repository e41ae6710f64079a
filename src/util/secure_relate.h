#pragma once
// MD5 digest of a text as hexadecimal.
#include <string>
#include <string_view>

namespace manja::Utility::SecureRelate {

// All 16 bytes (32 digits), or bytes 4 to 11 (16 digits) when isShort. The text's bytes are
// taken as they are (UTF-8).
std::string MD5Type(std::string_view ConvertString, bool isShort, bool isToUpper);

}  // namespace manja::Utility::SecureRelate
