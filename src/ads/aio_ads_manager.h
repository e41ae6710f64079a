#pragma once
// The ad facade every screen calls. Until the ad networks are built it is a silent hook:
// nothing creates it, so its instance stays absent and callers skip their calls.
#include "engine/script.h"

namespace manja::ads {

class AIO_Ads_Manager : public engine::Script {
  MANJA_SCRIPT(AIO_Ads_Manager)
 public:
  static inline engine::Ref<AIO_Ads_Manager> instance;

  void AIO_Show_Banner() {}
  void AIO_Show_INS() {}
  void AIO_Show_RWD() {}
  void PleaseWait_Dialog_Show() {}
  void PleaseWait_Close_Dialog_Menually() {}

  const engine::OpTable& ops() const override;
};

}  // namespace manja::ads
