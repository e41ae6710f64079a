/*
 * Decides whether an address may be opened by checking its scheme, the start of its host and its
 * characters, and words the warning for a refusal.
 */
#include "platform/openable_url.h"

#include <cctype>

#include "platform/json_quote.h"

namespace manja::platform {
namespace {

// Only text is lowered, so prefix must already be in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool is_openable_url(std::string_view url) {
  size_t rest = 0;
  if (starts_with_nocase(url, "https://"))
    rest = 8;
  else if (starts_with_nocase(url, "http://"))
    rest = 7;
  else
    return false;
  if (rest == url.size() || url[rest] == '/') return false;  // no host
  for (char ch : url)
    if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f) return false;
  return true;
}

std::string refused_url_warning(std::string_view url) {
  return "DEVICE: refused to open " + json_quote(url) +
         ": only http and https addresses are opened";
}

}  // namespace manja::platform
