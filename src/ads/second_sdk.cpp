/*
 * Gives each of the second network's error codes a printable name.
 */
#include "ads/second_sdk.h"

namespace manja::ads::second {

const char* error_code_name(ErrorCode code) {
  switch (code) {
    case ErrorCode::NoFill:
      return "NoFill";
    case ErrorCode::NetworkTimeout:
      return "NetworkTimeout";
    case ErrorCode::NetworkError:
      return "NetworkError";
    case ErrorCode::NoNetwork:
      return "NoNetwork";
    case ErrorCode::FullscreenAdAlreadyShowing:
      return "FullscreenAdAlreadyShowing";
    case ErrorCode::FullscreenAdNotReady:
      return "FullscreenAdNotReady";
    case ErrorCode::InternalError:
      return "InternalError";
  }
  // Reached just for a value outside the enumerators; with no default case, compilers can warn
  // when a new code lacks a name.
  return "Unspecified";
}

}  // namespace manja::ads::second
