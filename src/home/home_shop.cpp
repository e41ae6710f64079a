// The kite and reel shop: browsing, buying with coins and unlocking video kites.
#include <string>

#include "ads/aio_ads_manager.h"
#include "analytics/game_analytics_init_script.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "home/home_screen.h"
#include "home/kite_select_scroll.h"
#include "home/shop_rules.h"
#include "state/counters.h"
#include "state/pref_keys.h"

namespace manja::home {

using engine::prefs;

namespace {

// Kites and reels keep separate ownership keys, so kite 4 and reel 4 are bought independently.
std::string buy_key(bool kite_tab, int n) {
  return kite_tab ? state::kite_buy_key(n) : state::reel_buy_key(n);
}

// Item numbers start at 1 and the list at 0, so item 3 reads prices[2]. A number outside the list,
// 0 included, gives a price of 0 instead of an out-of-range read.
int price_of(const std::vector<int>& prices, int n) {
  return n >= 1 && n <= static_cast<int>(prices.size()) ? prices[n - 1] : 0;
}

}  // namespace

// Returns a reference so that the arrows can step the open tab's index in place. Tab 1 is the
// kites; every other value counts as the reels, here and in the helpers below.
int& HomeScreen::item_on_view() {
  return K_R_Main_Button_Id == 1 ? Kite_INDEX : Reel_INDEX;
}

int HomeScreen::item_count() const {
  return static_cast<int>(K_R_Main_Button_Id == 1 ? All_Kite.size() : All_Reel.size());
}

int HomeScreen::price_on_view() const {
  return K_R_Main_Button_Id == 1 ? price_of(Kite_Price_Value, Kite_INDEX)
                                 : price_of(Reel_Price_Value, Reel_INDEX);
}

bool HomeScreen::owned_on_view() const {
  bool kite_tab = K_R_Main_Button_Id == 1;
  return prefs().get_int(buy_key(kite_tab, kite_tab ? Kite_INDEX : Reel_INDEX)) == 1;
}

// Does not check ownership itself: callers test owned_on_view first or have just stored the
// purchase.
void HomeScreen::equip_on_view() {
  bool kite_tab = K_R_Main_Button_Id == 1;
  prefs().set_int(kite_tab ? state::kSelectedKite : state::kSelectedReel, item_on_view());
}

void HomeScreen::build_item_lists() {
  auto* prefab = Kite_Scroll_Prefeb.get();
  if (!prefab) return;
  auto& world = engine::world();
  engine::Quat rotation = transform()->rotation();
  auto fill = [&](engine::GameObject* content, int count, const char* prefix, bool kite) {
    if (!content) return;
    for (int n = 1; n <= count; ++n) {
      auto* copy =
          world.instantiate(*prefab, engine::Vec3{0, 0, 0}, rotation, content->transform());
      copy->set_name(prefix + std::to_string(n));
      copy->set_active(true);
      auto* item = copy->get_component<Kite_select_Scroll>();
      // A copy without the item script stays in the list, named and active, but gets no number.
      if (!item) continue;
      if (kite)
        item->Set_Selected_Kite(n);
      else
        item->Set_Selected_Face(n);
    }
  };
  fill(Kite_Scroll_content.get(), static_cast<int>(All_Kite.size()), "Kite_Item_", true);
  fill(reel_Scroll_content.get(), static_cast<int>(All_Reel.size()), "Reel_Item_", false);
}

// Brings the buy button, Next, the price and the arrows in line with the item on view. It reads
// the tab, the index and the stored ownership, so call it after changing any of them.
void HomeScreen::Check_Buy_OR_NOT() {
  bool owned = owned_on_view();
  if (Kite_Buy_Obj) Kite_Buy_Obj->set_active(!owned);
  if (Main_NEXT_BT) Main_NEXT_BT->set_interactable(owned);
  if (Kite_Buy_Price_TXT) Kite_Buy_Price_TXT->set_text(std::to_string(price_on_view()));
  // The arrows follow the item on view however it was reached: a tab opened, a list tap.
  const int i = item_on_view();
  // With 12 items, item 12 disables the next arrow and item 1 the previous one.
  if (K_NXT) K_NXT->set_interactable(i < item_count());
  if (K_PREV) K_PREV->set_interactable(i > 1);
}

// Reloads both indices from the store, so an item that was only browsed to is forgotten: with kite
// 3 equipped and unowned kite 5 on view, opening the tab goes back to 3.
void HomeScreen::K_R_Index(int val) {
  K_R_Main_Button_Id = val;
  Kite_INDEX = prefs().get_int(state::kSelectedKite);
  Reel_INDEX = prefs().get_int(state::kSelectedReel);
  if (Kite_Scroll_Obj) Kite_Scroll_Obj->set_active(val == 1);
  if (Reel_Scroll_Obj) Reel_Scroll_Obj->set_active(val != 1);
  Check_Buy_OR_NOT();
}

void HomeScreen::Kite_Next() {
  BT_PlaySound();
  int& i = item_on_view();
  int n = item_count();
  // i refers to the member itself, so the step must come before the ownership test, which reads
  // that member again.
  if (i < n) ++i;
  // Stepping onto an owned item equips it at once. An unowned one is only shown, and the stored
  // choice stays as it was.
  if (owned_on_view()) equip_on_view();
  Check_Buy_OR_NOT();
}

void HomeScreen::Kite_Prev() {
  BT_PlaySound();
  int& i = item_on_view();
  if (i > 1) --i;
  if (owned_on_view()) equip_on_view();
  Check_Buy_OR_NOT();
}

// Takes no coins: it opens a question or starts the video, and Kite_Buy_YES does the paying. Video
// kites return before the wallet test because their price entry counts videos, not coins.
void HomeScreen::Kite_Buy_Button() {
  BT_PlaySound();
  if (K_R_Main_Button_Id == 1) {
    if (prefs().get_int(state::kite_buy_key(Kite_INDEX)) != 0) return;
    engine::debug_log("CALLL : " + std::to_string(Kite_INDEX));
    if (is_video_kite(Kite_INDEX)) {
      // A video is the player's time: asked first where the scene has the question.
      if (auto* ask = Video_Conf_Dialog.get())
        ask->set_active(true);
      else
        Kite_Video_YES();
      return;
    }
  }
  // A wallet equal to the price is enough: 300 coins for a price of 300 opens the purchase
  // question, 299 the video one.
  bool affordable = can_afford(prefs().get_int(state::kMTotalCoins), price_on_view());
  if (auto* dialog = (affordable ? Buy_Conf_Dialog : WatchVideo_Dialog).get())
    dialog->set_active(true);
}

// The waiting dialog goes up before the ad is requested; when the video completes the unlock,
// Kite_Unlock_Success closes it.
void HomeScreen::Kite_Video_YES() {
  if (auto* ads = ads::AIO_Ads_Manager::instance.get()) ads->PleaseWait_Dialog_Show();
  Kite_Buy_Using_WatchVideo_ADS();
}

void HomeScreen::Kite_Buy_YES() {
  int price = price_on_view();
  // An owned item is never paid for twice, however the confirmation was reached.
  if (!owned_on_view() && can_afford(prefs().get_int(state::kMTotalCoins), price)) {
    // Ownership is stored before the item script and Check_Buy_OR_NOT run below, so that they find
    // the finished purchase.
    prefs().set_int(buy_key(K_R_Main_Button_Id == 1, item_on_view()), 1);
    equip_on_view();
    BT_BuySound();
    Vibrate_Call();
    // The price is widened before it is negated, so the negation cannot overflow an int.
    state::add_to_pref(prefs(), state::kMTotalCoins, -static_cast<int64_t>(price));
  }
  if (auto* item = Kite_Selected_Script.get()) {
    item->Check_Purchase_Or_Not();
    item->_Buy_Particle_Effect_Call();
  }
  Check_Buy_OR_NOT();
}

void HomeScreen::Kite_Buy_Using_WatchVideo_ADS() {
  // Stored before the ad is requested, so the reward type is already in place while the ad runs.
  prefs().set_int(state::kRewardAdsType, 3);
  if (auto* ads = ads::AIO_Ads_Manager::instance.get()) ads->AIO_Show_RWD();
  if (auto* analytics = analytics::GameAnalytics_INIT_Script::instance.get())
    analytics->Show_Tracking("KITE_RWD_CLICK", "KITE_VIDEO_CLICK");
}

// Counts one finished video towards the kite on view. Its price entry is the number of videos
// needed: with an entry of 3, the first two calls only raise the count and the third unlocks.
void HomeScreen::Check_Reward_Success_AT_VideoDONE_For_KiteBUY() {
  int n = Kite_INDEX;
  std::string key = state::kite_watch_video_key(n);
  // Added first and read back after, so the count compared below includes the video just watched.
  state::add_to_pref(prefs(), key, 1);
  int count = prefs().get_int(key);
  if (count >= price_of(Kite_Price_Value, n)) Kite_Unlock_Success(n);
  if (auto* item = Kite_Selected_Script.get()) item->Check_Purchase_Or_Not();
}

void HomeScreen::Kite_Unlock_Success(int kite_id) {
  if (BUY_Particle) BUY_Particle->play();
  // Must precede Check_Buy_OR_NOT, which would otherwise still offer the kite for sale.
  prefs().set_int(state::kite_buy_key(kite_id), 1);
  prefs().set_int(state::kSelectedKite, Kite_INDEX);
  BT_BuySound();
  Vibrate_Call();
  if (auto* item = Kite_Selected_Script.get()) {
    item->Check_Purchase_Or_Not();
    item->_Buy_Particle_Effect_Call();
  }
  Check_Buy_OR_NOT();
  if (auto* ads = ads::AIO_Ads_Manager::instance.get()) ads->PleaseWait_Close_Dialog_Menually();
}

}  // namespace manja::home
