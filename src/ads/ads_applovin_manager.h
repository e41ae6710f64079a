#pragma once
// The second ad network's manager, as far as the gameplay scene needs it. A silent hook
// until that network is built.
#include "engine/script.h"

namespace manja::ads {

class ADS_AppLovin_Manager : public engine::Script {
  MANJA_SCRIPT(ADS_AppLovin_Manager)
 public:
  static inline engine::Ref<ADS_AppLovin_Manager> instance;

  void AppLovin_Banner_Hide() {}
  void AppLovin_Banner_Show() {}

  const engine::OpTable& ops() const override;
};

}  // namespace manja::ads
