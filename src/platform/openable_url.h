#pragma once
// Every device opens only http and https addresses (platform::Device::open_url); anything else
// is refused with the same warning wherever it is asked.
#include <string>
#include <string_view>

namespace manja::platform {

// An http or https scheme (any case) with a host after it, and no space or control character.
bool is_openable_url(std::string_view url);

// The warning a device logs when it refuses an address.
std::string refused_url_warning(std::string_view url);

}  // namespace manja::platform
