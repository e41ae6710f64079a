/*
 * Rebuilds the shop's phrases every frame from the item on view, its price and the wallet, so no
 * other code has to announce a change. The three dialog texts are filled whether or not their
 * dialog is open, so they are ready when it appears.
 */
#include "home/shop_words.h"

#include <fmt/format.h>

#include "engine/prefs.h"
#include "home/home_screen.h"
#include "home/shop_rules.h"
#include "state/pref_keys.h"

namespace manja::home {

namespace {

void say(const engine::Ref<engine::Text>& label, const std::string& line) {
  // Sets a label only when its line differs, so the per-frame rebuild leaves unchanged labels
  // alone.
  if (auto* t = label.get(); t && t->text() != line) t->set_text(line);
}

template <typename... Args>
std::string phrase(const std::string& format, const Args&... args) {
  return fmt::format(fmt::runtime(format), args...);
}

}  // namespace

void ShopWords::Update() {
  auto* home = HomeScreen::instance.get();
  if (!home) return;
  const auto& prefs = engine::prefs();
  const bool kites = home->K_R_Main_Button_Id == 1;
  const int n = home->item_shown();
  const int price = home->price_on_view();
  const int wallet = prefs.get_int(state::kMTotalCoins);
  const bool by_video = kites && is_video_kite(n);
  // For a video kite the price is the number of videos needed, and this is how many have been
  // watched.
  const int watched = by_video ? prefs.get_int(state::kite_watch_video_key(n)) : 0;
  const std::string item = phrase(kites ? kite_name : face_name, n);

  engine::set_shown(play_hint, !home->owned_on_view());
  if (buy_coins) engine::set_shown(buy_coins->game_object(), !by_video);
  if (buy_videos) engine::set_shown(buy_videos->game_object(), by_video);
  if (by_video)
    say(buy_videos, phrase(buy_videos_format, watched, price));
  else
    say(buy_coins, phrase(buy_coins_format, price));
  // With 500 coins and a price of 300 this says 200 are left. A wallet below the price gives a
  // negative number, but the shop then opens the other dialog.
  say(confirm_text, phrase(confirm_format, item, price, wallet - price));
  say(short_text, phrase(short_format, item, price, wallet, price - wallet));
  say(video_text, phrase(video_format, item, price, watched));
}

}  // namespace manja::home
