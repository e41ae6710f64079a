#pragma once
// App-store addresses and the share text, built from the store's host and the app identity.
#include <string>
#include <string_view>

namespace manja::home {

std::string store_page_url(std::string_view host, std::string_view app_id);
// The company name goes in unchanged, spaces and all: the store expects it as written.
std::string developer_page_url(std::string_view host, std::string_view company);
std::string share_body(std::string_view store_url);
// Percent-encodes what cannot travel inside an address (spaces, control and non-ASCII
// bytes), so a company name with spaces still opens instead of being refused.
std::string address_for_opening(std::string_view address);

}  // namespace manja::home
