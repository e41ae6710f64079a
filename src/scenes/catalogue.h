#pragma once
// What the shop sells and the levels ask for: the one place to change prices, targets and
// the names of the pictures each item uses. Items are numbered from 1; the arrays hold item
// n at n - 1, as the scene scripts index them.
#include <array>
#include <span>
#include <string>

namespace manja::scenes::catalogue {

inline constexpr int kKiteCount = 24;
inline constexpr int kReelCount = 10;
inline constexpr int kReelsWithEyes = 7;  // reels 1..7 have an eye set
inline constexpr int kWeatherCount = 4;
inline constexpr int kEnvironmentCount = 2;  // 0 = day, 1 = night
inline constexpr int kSpawnerCount = 4;
// From this level on two opponent strings may cross the player's at once (a second crossing
// starts the fight's tap count again); never in a level's first fight.
inline constexpr int kCrossingFromLevel = 5;

// A video kite is never sold for coins: its price is the number of videos that unlock it.
bool is_video_kite(int kite);

// Per kite: coins, or videos for a video kite.
const std::array<int, kKiteCount>& kite_prices();
const std::array<int, kReelCount>& reel_prices();
// Cuts needed to win level L at L - 1; later levels use the last.
std::span<const float> level_targets();

struct Weather {
  std::string sky;              // material of the gameplay sky
  std::string home_background;  // texture behind the home screen
  std::string loading_background;
};
const std::array<Weather, kWeatherCount>& weathers();

// Picture names, for assets and scene builders.
std::string kite_texture(int kite);
std::string reel_texture(int reel);
std::string reel_eyes_texture(int reel);  // empty for reels without eyes
std::string environment_name(int index);  // "Day", "Night"
std::string spawner_name(int index);      // index from 0

}  // namespace manja::scenes::catalogue
