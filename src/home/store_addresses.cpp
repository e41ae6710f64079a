#include "home/store_addresses.h"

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

}  // namespace manja::home
