/*
 * Holds the shop's prices and the level targets as constant tables and builds picture and object
 * names from item numbers. Callers get references or a span into static data, so nothing is copied
 * and the results stay valid.
 */
#include "scenes/catalogue.h"

namespace manja::scenes::catalogue {

namespace {

// Entries 7, 9, 17 and 19 (3, 3, 4 and 5) count videos, not coins; moving one means changing
// is_video_kite with it.
constexpr std::array<int, kKiteCount> kKitePrices = {
    500,  750,  1000, 1250, 1500, 1750, 3, 2000, 3,    2250, 2500, 2750,
    3000, 3250, 3500, 4000, 4,    4500, 5, 5000, 5250, 5500, 5750, 6000,
};

constexpr std::array<int, kReelCount> kReelPrices = {300,  600,  900,  1200, 1500,
                                                     1800, 2100, 2400, 2700, 3000};

constexpr std::array<float, 16> kLevelTargets = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10};

}  // namespace

bool is_video_kite(int kite) {
  return kite == 7 || kite == 9 || kite == 17 || kite == 19;
}

const std::array<int, kKiteCount>& kite_prices() {
  return kKitePrices;
}
const std::array<int, kReelCount>& reel_prices() {
  return kReelPrices;
}
std::span<const float> level_targets() {
  return kLevelTargets;
}

const std::array<Weather, kWeatherCount>& weathers() {
  static const std::array<Weather, kWeatherCount> all = {{
      {"Sky_Sunny", "Home_BG_Sunny", "Loading_BG_Sunny"},
      {"Sky_Cloudy", "Home_BG_Cloudy", "Loading_BG_Cloudy"},
      {"Sky_Sunset", "Home_BG_Sunset", "Loading_BG_Sunset"},
      {"Sky_Night", "Home_BG_Night", "Loading_BG_Night"},
  }};
  return all;
}

std::string kite_texture(int kite) {
  return "Kite_" + std::to_string(kite);
}
std::string reel_texture(int reel) {
  return "Reel_" + std::to_string(reel);
}
std::string reel_eyes_texture(int reel) {
  // A number outside 1..7 gives an empty name, so reel 8 has no eye picture.
  return reel >= 1 && reel <= kReelsWithEyes ? "Reel_Eyes_" + std::to_string(reel) : "";
}
std::string environment_name(int index) {
  return index == 0 ? "Day" : "Night";
}
std::string spawner_name(int index) {
  // Index 0 gives "AI_Spawner_1".
  return "AI_Spawner_" + std::to_string(index + 1);
}

}  // namespace manja::scenes::catalogue
