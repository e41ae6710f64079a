#include "util/secure_relate.h"

#include "util/md5.h"

namespace manja::Utility::SecureRelate {

std::string MD5Type(std::string_view ConvertString, bool isShort, bool isToUpper) {
  const auto digest = md5_digest(ConvertString);
  const char* digits = isToUpper ? "0123456789ABCDEF" : "0123456789abcdef";
  const size_t first = isShort ? 4 : 0;
  const size_t last = isShort ? 12 : 16;
  std::string out;
  for (size_t i = first; i < last; ++i) {
    out += digits[digest[i] >> 4];
    out += digits[digest[i] & 0xf];
  }
  return out;
}

}  // namespace manja::Utility::SecureRelate
