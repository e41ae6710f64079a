/*
 * Refreshes one shop item every frame from the home screen's state and the item script beside it.
 * The rim is settled first, for owned and unowned items alike; then an owned item gets its badge
 * text and an unowned one its price. Nothing happens until the item script has been given a number
 * of 1 or more.
 */
#include "home/shop_item_status.h"

#include "engine/game_object.h"
#include "engine/ui/scroll_list.h"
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
  if (!item || item->INDEX_ID < 1) return;
  const int id = item->INDEX_ID;
  const bool kite = item->is_kite();
  auto* home = HomeScreen::instance.get();
  // The tab must match as well as the number, since kite 4 and reel 4 share the same one.
  const bool on_view = home && (home->K_R_Main_Button_Id == 1) == kite && home->item_shown() == id;
  // Acts only on a change, so the row is asked to scroll once when the item comes on view, not
  // every frame.
  if (view_frame && view_frame->active_self() != on_view) {
    view_frame->set_active(on_view);
    if (on_view) keep_in_sight();
  }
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
  // Only an empty text is filled, so the price is written once. Item numbers start at 1, hence the
  // bound on id and the index id - 1.
  if (!kite && price && home && id <= static_cast<int>(home->Reel_Price_Value.size()) &&
      price->text().empty())
    price->set_text(Utility::FormatRelate::ValueToString(home->Reel_Price_Value[id - 1]));
}

// Asks the row this item sits in to bring it whole into sight.
void ShopItemStatus::keep_in_sight() {
  auto* row = game_object()->transform()->parent();
  if (auto* list = row ? row->game_object()->get_component<engine::ScrollList>() : nullptr)
    list->follow = game_object()->handle();
}

}  // namespace manja::home
