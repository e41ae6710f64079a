#pragma once
// MD5 (RFC 1321). For digests of text, not for anything that needs to resist an attacker.
#include <array>
#include <cstdint>
#include <string_view>

namespace manja::Utility {

std::array<uint8_t, 16> md5_digest(std::string_view bytes);

}  // namespace manja::Utility
