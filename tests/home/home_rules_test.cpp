// The home screen's rules that a table shows best: wheel prizes, the bonus day cycle, the
// shop's video kites and affordability, and the store addresses.
#include <gtest/gtest.h>

#include <cmath>

#include "home/bonus_cycle.h"
#include "home/shop_rules.h"
#include "home/store_addresses.h"
#include "home/wheel_prizes.h"

namespace manja::home {
namespace {

// Checks the home screen's rules as plain functions, mostly from tables of inputs and expected
// results. The wheel test follows a spin through three functions, from sector to final angle to
// resting angle to prize, each fed by the one before. The bonus, shop and address tests call their
// functions directly and concentrate on the edges of each rule.
struct SectorCase {
  float sector;
  float final_angle;
  int coins;
};

TEST(WheelPrizes, EverySectorLandsOnItsAngleAndPaysItsPrize) {
  const SectorCase cases[] = {
      {45, -7245, 1000}, {90, -7290, 2000}, {135, -7335, 300}, {180, -7380, 1500},
      {225, -7425, 400}, {270, -7470, 200}, {315, -7515, 100}, {360, -7560, 500},
  };
  int total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sector);
    float final_angle = spin_final_angle(c.sector);
    // Sector 45 ends at -(20 * 360 + 45) = -7245, which is twenty full turns and then the sector;
    // it rests at -45 and pays 1000.
    EXPECT_EQ(final_angle, c.final_angle);
    float rest = resting_angle(final_angle);
    // Sector 360 is a whole turn, so it rests at 0 and not at -360.
    EXPECT_EQ(rest, -c.sector + (c.sector == 360 ? 360 : 0));
    EXPECT_EQ(prize_for_angle(static_cast<int>(rest)), c.coins);
    total += c.coins;
  }
  // The eight prizes add up to 6000, and 6000 / 8 = 750.
  EXPECT_EQ(total / 8, 750);  // the average a spin pays
}

TEST(WheelPrizes, AFullCircleRestsOnNegativeZeroAndAnythingOffTheTablePays100) {
  float rest = resting_angle(spin_final_angle(360));
  EXPECT_EQ(rest, 0.0f);
  // Negative zero compares equal to 0.0f, so only the sign bit tells them apart.
  EXPECT_TRUE(std::signbit(rest));
  // The lookup is exact, not nearest: -44 misses the entry at -45, and -7245 has to be reduced to
  // its resting angle first.
  for (int angle : {1, 45, -44, -360, 90, -7245}) EXPECT_EQ(prize_for_angle(angle), 100) << angle;
}

TEST(WheelPrizes, TheEaseStartsAndStopsAtRestAndStaysInRange) {
  EXPECT_EQ(spin_ease(0), 0);
  EXPECT_EQ(spin_ease(1), 1);
  EXPECT_FLOAT_EQ(spin_ease(0.5f), 0.5f);
  EXPECT_EQ(spin_ease(-0.5f), 0);
  EXPECT_EQ(spin_ease(1.5f), 1);
  // Speed zero at both ends: the first and last hundredth cover almost nothing.
  EXPECT_LT(spin_ease(0.01f), 1e-5f);
  // The bound is tighter than zero speed alone: the cubic 3t² - 2t³ also stops at rest but still
  // covers about 0.0003 in the last hundredth, and would fail.
  EXPECT_GT(spin_ease(0.99f), 1 - 1e-5f);
  float last = 0;
  for (int i = 1; i <= 100; ++i) {
    float e = spin_ease(static_cast<float>(i) / 100);
    EXPECT_GE(e, last);
    last = e;
  }
}

TEST(BonusCycle, DueOnlyWithACounterAndAnotherWeekdayName) {
  struct Case {
    int counter;
    const char* today;
    const char* accepted;
    bool due;
  };
  // Names are compared exactly, so "sunday" counts as another day than "Sunday", as does text that
  // is no weekday. A counter of zero or less is not due, whatever the names say.
  const Case cases[] = {
      {1, "Monday", "", true},        {2, "Tuesday", "Monday", true},
      {2, "Monday", "Monday", false}, {7, "Sunday", "sunday", true},
      {0, "Monday", "Sunday", false}, {-3, "Monday", "", false},
      {5, "Friday", "garbage", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bonus_due(c.counter, c.today, c.accepted), c.due)
        << c.counter << " " << c.today << " / " << c.accepted;
}

TEST(BonusCycle, SevenClaimsRunTheCounterRound) {
  int day = 1;
  const int expected[] = {2, 3, 4, 5, 6, 7, 1, 2};
  // Each result is the next input; the eighth step shows that the second round begins like the
  // first.
  for (int next : expected) {
    day = next_bonus_day(day);
    EXPECT_EQ(day, next);
  }
  // A counter beyond 7 from a foreign save starts over.
  EXPECT_EQ(next_bonus_day(12), 1);
}

TEST(ShopRules, VideoKitesEndIn7Or9Between7And99) {
  for (int n : {7, 9, 17, 19, 27, 49, 77, 97, 99}) EXPECT_TRUE(is_video_kite(n)) << n;
  // 107 and 109 have the right last digit but lie above 99. For -7 the remainder by ten is -7 in
  // C++, not 7.
  for (int n : {1, 6, 8, 10, 18, 20, 100, 101, 107, 109, 0, -7})
    EXPECT_FALSE(is_video_kite(n)) << n;
}

TEST(ShopRules, ExactlyThePriceIsEnoughAndOneCoinShortIsNot) {
  EXPECT_TRUE(can_afford(2000, 2000));
  EXPECT_FALSE(can_afford(1999, 2000));
  EXPECT_TRUE(can_afford(0, 0));
  EXPECT_FALSE(can_afford(-5, 0));
}

TEST(StoreAddresses, PagesAndShareTextAreBuiltFromHostAndIdentity) {
  EXPECT_EQ(store_page_url("https://store.example.com", "com.manja.kitefight"),
            "https://store.example.com/store/apps/details?id=com.manja.kitefight");
  // The company goes in unchanged, spaces included.
  EXPECT_EQ(developer_page_url("https://store.example.com", "Manja Games"),
            "https://store.example.com/store/apps/developer?id=Manja Games");
  EXPECT_EQ(share_body("https://s/x"), "https://s/x\n Free Download Now and Enjoy..");
}

TEST(StoreAddresses, OnlyWhatCannotTravelInAnAddressIsEncodedForOpening) {
  EXPECT_EQ(address_for_opening("https://s/store/apps/developer?id=Manja Games"),
            "https://s/store/apps/developer?id=Manja%20Games");
  // An escape already in the address stays as it is; encoding its percent sign again would turn
  // %41 into %2541.
  EXPECT_EQ(address_for_opening("https://s/a?id=x.y_z-1&b=%41"), "https://s/a?id=x.y_z-1&b=%41");
  // Encoding goes byte by byte, so the two UTF-8 bytes of é become two escapes.
  EXPECT_EQ(address_for_opening("https://s/\x01\n\xc3\xa9"), "https://s/%01%0A%C3%A9");
}

}  // namespace
}  // namespace manja::home
