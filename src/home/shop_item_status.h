#pragma once
// What a shop list item says about itself, beside the item's own script: an owned item shows
// "owned" or "equipped" instead of its price, and a face shows its price (the item script
// writes prices for kites only). Reads the store; writes nothing to it.
#include <string>

#include "engine/script.h"

namespace manja::home {

class Shop_Item_Status final : public engine::Script {
  MANJA_SCRIPT(Shop_Item_Status)
 public:
  std::string Owned_Text;
  std::string Equipped_Text;

  void Update() override;
};

}  // namespace manja::home
