#pragma once
// What a shop list item says about itself, beside the item's own script: an owned item shows
// "owned" or "equipped" instead of its price, and a face shows its price (the item script
// writes prices for kites only); the item on view wears a rim, and its row scrolls to keep it
// in sight. Reads the store; writes nothing to it.
#include <string>

#include "engine/object.h"
#include "engine/script.h"
#include "home/kite_select_scroll.h"

namespace manja::home {

class ShopItemStatus final : public engine::Script {
  MANJA_SCRIPT(ShopItemStatus)
 public:
  std::string owned_text;
  std::string equipped_text;
  // A rim on the item the big preview shows, so the arrows and the row agree.
  engine::Ref<engine::GameObject> view_frame;

  void Start() override;
  void Update() override;

 private:
  void keep_in_sight();
  engine::Ref<Kite_select_Scroll> item_;
};

}  // namespace manja::home
