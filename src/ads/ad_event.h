#pragma once
// Reports the ad event (clicked, banner, name, placement) when the analytics front is live.
#include <string_view>

namespace manja::ads {

void report_ad_event(std::string_view name, std::string_view placement);

}  // namespace manja::ads
