/*
 * Turns the fifth network's error enums into text by using the enumerator's value as an index, so
 * each list must keep its enum's order and length. LoadError::NoFill, for example, is 4 and gives
 * NO_FILL.
 */
#include "ads/fifth_sdk.h"

#include <array>

namespace manja::ads::fifth {

const char* error_name(InitializationError e) {
  static constexpr std::array<const char*, 4> kNames = {"UNKNOWN", "INTERNAL_ERROR",
                                                        "INVALID_ARGUMENT", "AD_BLOCKER_DETECTED"};
  return kNames[static_cast<size_t>(e)];
}
const char* error_name(LoadError e) {
  static constexpr std::array<const char*, 6> kNames = {
      "UNKNOWN", "INITIALIZE_FAILED", "INTERNAL_ERROR", "INVALID_ARGUMENT", "NO_FILL", "TIMEOUT"};
  return kNames[static_cast<size_t>(e)];
}
const char* error_name(ShowError e) {
  // Unknown comes last in this enum, but first in the other two.
  static constexpr std::array<const char*, 8> kNames = {
      "NOT_INITIALIZED", "NOT_READY",       "VIDEO_PLAYER_ERROR", "INVALID_ARGUMENT",
      "NO_CONNECTION",   "ALREADY_SHOWING", "INTERNAL_ERROR",     "UNKNOWN"};
  return kNames[static_cast<size_t>(e)];
}

}  // namespace manja::ads::fifth
