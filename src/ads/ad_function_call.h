#pragma once
// The ad test panel: four buttons and a label counting the rewarded videos paid so far.
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::ads {

class AD_Function_Call : public engine::Script {
  MANJA_SCRIPT(AD_Function_Call)
 public:
  engine::Ref<engine::Text> RWD_TXT;

  void Update() override;

  void Show_Banner();
  void Hide_Banner();
  void Show_INS();
  // Writes no reward kind: the kind last written pays again.
  void Show_RWD();

  const engine::OpTable& ops() const override;
};

}  // namespace manja::ads
