#pragma once
// A short-lived notice: hides its object 1.5 s after each showing.
#include "engine/script.h"

namespace manja::home {

class Dialog_Auto_Close final : public engine::Script {
  MANJA_SCRIPT(Dialog_Auto_Close)
 public:
  void OnEnable() override;

 private:
  engine::Routine Wait_For_Close_ADS_Dialog();
};

}  // namespace manja::home
