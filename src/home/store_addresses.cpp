/*
 * Joins store addresses by plain concatenation and leaves escaping to a separate step, which
 * callers apply just before opening an address.
 */
#include "home/store_addresses.h"

#include <cstdio>

namespace manja::home {

std::string store_page_url(std::string_view host, std::string_view app_id) {
  return std::string(host) + "/store/apps/details?id=" + std::string(app_id);
}

std::string developer_page_url(std::string_view host, std::string_view company) {
  return std::string(host) + "/store/apps/developer?id=" + std::string(company);
}

std::string share_body(std::string_view store_url) {
  return std::string(store_url) + "\n Free Download Now and Enjoy..";
}

std::string address_for_opening(std::string_view address) {
  std::string out;
  for (char ch : address) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed, and would print
    // as more than two hex digits.
    auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f) {
      // Room for the percent sign, two digits and the terminator: a space becomes "%20". A percent
      // sign already in the address passes unchanged.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace manja::home
