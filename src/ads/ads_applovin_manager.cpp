#include "ads/ads_applovin_manager.h"

namespace manja::ads {

const engine::OpTable& ADS_AppLovin_Manager::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}.add("AppLovin_Banner_Hide", &ADS_AppLovin_Manager::AppLovin_Banner_Hide);
  return table;
}

}  // namespace manja::ads
