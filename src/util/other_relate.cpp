/*
 * Checks whole texts against the URL pattern, which is compiled once and then reused.
 */
#include "util/other_relate.h"

#include <regex>

namespace manja::Utility::OtherRelate {

bool IsUrl(std::string_view url) {
  static const std::regex pattern(RegularExp::Url);
  return std::regex_match(url.begin(), url.end(), pattern);
}

}  // namespace manja::Utility::OtherRelate
