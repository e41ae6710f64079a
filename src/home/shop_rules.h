#pragma once
// Which kites unlock by rewarded videos instead of coins.
namespace manja::home {

// Kites 7..99 whose number ends in 7 or 9.
bool is_video_kite(int n);

// A purchase needs at least the price in the wallet.
inline bool can_afford(int wallet, int price) {
  return wallet >= price;
}

}  // namespace manja::home
