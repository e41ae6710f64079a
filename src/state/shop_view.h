#pragma once
// What the shop shows right now, shared between the home screen that browses it and the
// animated face preview (a fight script) that follows the browsed reel.
namespace manja::state {

struct ShopView {
  int Reel_INDEX = 1;  // reel shown in the shop
};

inline ShopView shop_view;

}  // namespace manja::state
