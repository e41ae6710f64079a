#include "ads/aio_ads_manager.h"

namespace manja::ads {

const engine::OpTable& AIO_Ads_Manager::ops() const {
  static const engine::OpTable table =
      engine::OpTable{}
          .add("AIO_Show_Banner", &AIO_Ads_Manager::AIO_Show_Banner)
          .add("AIO_Show_INS", &AIO_Ads_Manager::AIO_Show_INS)
          .add("AIO_Show_RWD", &AIO_Ads_Manager::AIO_Show_RWD);
  return table;
}

}  // namespace manja::ads
