#pragma once
// The settings row that installs the game as an app: Row is shown only while the device can
// install (a browser offering it to the page), and Install asks the device to.
#include "engine/script.h"

namespace manja::home {

class Install_Offer final : public engine::Script {
  MANJA_SCRIPT(Install_Offer)
 public:
  engine::Ref<engine::GameObject> Row;

  void Update() override;
  void Install();
  const engine::OpTable& ops() const override;
};

}  // namespace manja::home
