/*
 * Hashes the text in one pass and spells the chosen digest bytes as hex digits.
 */
#include "util/secure_relate.h"

#include <md5.h>

namespace manja::Utility::SecureRelate {

std::string MD5Type(std::string_view ConvertString, bool isShort, bool isToUpper) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const uint8_t*>(ConvertString.data()), ConvertString.size());
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  const char* digits = isToUpper ? "0123456789ABCDEF" : "0123456789abcdef";
  // The short form is digits 8 to 23 of the long one, not a different hash.
  const size_t first = isShort ? 4 : 0;
  const size_t last = isShort ? 12 : MD5_DIGEST_LENGTH;
  std::string out;
  for (size_t i = first; i < last; ++i) {
    // High half first: byte 0x3A gives "3a".
    out += digits[digest[i] >> 4];
    out += digits[digest[i] & 0xf];
  }
  return out;
}

}  // namespace manja::Utility::SecureRelate
