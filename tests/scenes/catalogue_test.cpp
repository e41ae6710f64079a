// The catalogue is data the shop and the levels index by item number: its shape must hold.
#include "scenes/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace manja::scenes::catalogue {
namespace {

TEST(Catalogue, VideoKitesAreTheFourAndCostAFewVideosNotCoins) {
  std::set<int> video;
  // Item numbers start at 1 but the price table at 0, so kite 7 has its price at index 6.
  for (int k = 1; k <= kKiteCount; ++k)
    if (is_video_kite(k)) video.insert(k);
  EXPECT_EQ(video, (std::set<int>{7, 9, 17, 19}));
  for (int k : video) {
    // For a video kite the shared price table holds how many videos to watch, not coins.
    int videos = kite_prices()[k - 1];
    EXPECT_GE(videos, 1) << "kite " << k;
    EXPECT_LE(videos, 10) << "kite " << k;
  }
}

TEST(Catalogue, CoinPricesSpanTheirRangesAndNeverFall) {
  std::vector<int> kites;
  for (int k = 1; k <= kKiteCount; ++k)
    if (!is_video_kite(k)) kites.push_back(kite_prices()[k - 1]);
  ASSERT_FALSE(kites.empty());
  EXPECT_EQ(kites.front(), 500);
  EXPECT_EQ(kites.back(), 6000);
  // Equal neighbours pass; only a drop fails. With the order held, the two ends checked above
  // bound every price between them.
  EXPECT_TRUE(std::is_sorted(kites.begin(), kites.end()));

  const auto& reels = reel_prices();
  EXPECT_EQ(reels.front(), 300);
  EXPECT_EQ(reels.back(), 3000);
  EXPECT_TRUE(std::is_sorted(reels.begin(), reels.end()));
}

TEST(Catalogue, LevelTargetsGrowFromTwoToTen) {
  auto targets = level_targets();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(targets.front(), 2);
  EXPECT_EQ(targets.back(), 10);
  EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
}

TEST(Catalogue, EveryItemNamesItsOwnPictures) {
  // A set drops duplicates, so it reaches the full item count only if no two items share a texture
  // name.
  std::set<std::string> kites, reels;
  for (int k = 1; k <= kKiteCount; ++k) kites.insert(kite_texture(k));
  for (int r = 1; r <= kReelCount; ++r) {
    reels.insert(reel_texture(r));
    // Checked both ways: reels up to kReelsWithEyes must name an eyes texture, and later ones must
    // give an empty string.
    EXPECT_EQ(reel_eyes_texture(r).empty(), r > kReelsWithEyes) << "reel " << r;
  }
  EXPECT_EQ(kites.size(), static_cast<size_t>(kKiteCount));
  EXPECT_EQ(reels.size(), static_cast<size_t>(kReelCount));
  std::set<std::string> skies;
  for (const auto& w : weathers()) skies.insert(w.sky);
  EXPECT_EQ(skies.size(), static_cast<size_t>(kWeatherCount));
}

}  // namespace
}  // namespace manja::scenes::catalogue
