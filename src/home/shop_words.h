#pragma once
// What the shop says in words about the item on view: the buy button's price (coins, or the
// videos watched of those that unlock a video kite), why Play waits (the item is not owned),
// and the item, its price and the wallet in the purchase, short-wallet and video questions.
// Reads the home screen's shop state and the store; writes only its own labels.
#include <string>

#include "engine/game_object.h"
#include "engine/script.h"
#include "engine/ui/text.h"

namespace manja::home {

class ShopWords final : public engine::Script {
  MANJA_SCRIPT(ShopWords)
 public:
  engine::Ref<engine::Text> buy_coins, buy_videos;  // one shows on the buy button
  engine::Ref<engine::GameObject> play_hint;        // while the item on view is not owned
  engine::Ref<engine::Text> confirm_text, short_text, video_text;
  // Phrases; {0}, {1}, ... stand for the numbers and names each line names.
  std::string kite_name, face_name;  // {0} the item's number
  std::string buy_coins_format;      // {0} price
  std::string buy_videos_format;     // {0} watched, {1} needed
  std::string confirm_format;        // {0} item, {1} price, {2} coins left after
  std::string short_format;          // {0} item, {1} price, {2} wallet, {3} shortfall
  std::string video_format;          // {0} item, {1} needed, {2} watched

  void Update() override;
};

}  // namespace manja::home
