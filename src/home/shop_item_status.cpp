/*
 * Refreshes the labels of a shop item every frame from the neighbouring item script, which holds
 * the number, kind and widgets. Polling lets a purchase or a change of equipped item show up
 * without a notification.
 */
#include "home/shop_item_status.h"

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "home/home_screen.h"
#include "home/kite_select_scroll.h"
#include "util/format_relate.h"

namespace manja::home {

using engine::set_shown;

// The item script sits beside this one from the template on.
void ShopItemStatus::Start() {
  item_ = game_object()->get_component<Kite_select_Scroll>();
}

void ShopItemStatus::Update() {
  auto* item = item_.get();
  // Numbers start at 1, so 0 marks an item not yet set up; this also keeps id - 1 below from going
  // negative.
  if (!item || item->INDEX_ID < 1) return;
  const int id = item->INDEX_ID;
  const bool kite = item->is_kite();
  auto* price = item->Kite_Price_TXT.get();
  if (item->owned()) {
    set_shown(item->Money_icon_obj, false);
    set_shown(item->Video_ADS_Obj, false);
    if (price) price->game_object()->set_active(false);
    if (auto* badge = item->Purchased_Obj.get())
      if (auto* t = badge->get_component<engine::Text>())
        t->set_text(item->equipped() ? equipped_text : owned_text);
    return;
  }
  if (price) price->game_object()->set_active(true);
  auto* home = HomeScreen::instance.get();
  // The empty-text test makes this a one-time write: once a reel has its price, later frames skip
  // it.
  if (!kite && price && home && id <= static_cast<int>(home->Reel_Price_Value.size()) &&
      price->text().empty())
    price->set_text(Utility::FormatRelate::ValueToString(home->Reel_Price_Value[id - 1]));
}

}  // namespace manja::home
