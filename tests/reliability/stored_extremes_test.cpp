// Every sum or difference the game makes on a stored value, started from the ends of the
// 32-bit range: each stops at the end instead of wrapping round (and, in the sanitizer build,
// none is a signed overflow).
#include <cctype>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "../support/console_game.h"
#include "app/autoplay.h"
#include "reliability_support.h"

namespace manja::reliability {
namespace {

// Drives a real game through its console, one table row at a time: store integers, act, then read
// integers back. Each row of `kExtremes` becomes its own test case on a new game with an in-memory
// store, so nothing stored by one row reaches the next. The order matters: `start` is written
// before the first line of `act`, and `want` is read after the last.
struct Extreme {
  const char* what;
  std::vector<std::pair<std::string, int>> start;  // stored before the act
  std::vector<std::string> act;                    // console lines; "PLAY" plays a level
  // May be empty: the row then checks only that its lines succeed and its level reaches a result.
  std::vector<std::pair<std::string, int>> want;   // stored after it
};

// A start just short of the end shows the clamp itself: from INT_MAX - 5, a wheel prize of 5 or
// more must leave exactly INT_MAX. Counters that a won level resets are expected at 0 instead.
const Extreme kExtremes[] = {
    {"a spin video's grant",
     {{"TOTAL_SPIN", INT_MAX}, {"VIDEO_COMPLETED_CHK", 1}, {"RWD_VIDEO_CALL", 1}},
     {"frames 3"},
     {{"TOTAL_SPIN", INT_MAX}}},
    {"a spin with none left",
     {{"TOTAL_SPIN", INT_MIN}},
     {"call FortuneWheelManager.TurnWheel"},
     {{"TOTAL_SPIN", INT_MIN}}},
    {"a wheel prize",
     {{"M_TOTAL_COINS", INT_MAX - 5}, {"TOTAL_SPIN", 1}},
     {"call FortuneWheelManager.TurnWheel", "wait 12"},
     {{"M_TOTAL_COINS", INT_MAX}}},
    {"a money video's coins",
     {{"M_TOTAL_COINS", INT_MAX}},
     {"call HomeScreen.Give_MONEY_Increase 2500", "wait 1"},
     {{"M_TOTAL_COINS", INT_MAX}}},
    {"a purchase from the bottom of the wallet",
     {{"M_TOTAL_COINS", INT_MIN}},
     {"call HomeScreen.Kite_Next", "call HomeScreen.Kite_Buy_YES"},
     {{"M_TOTAL_COINS", INT_MIN}}},
    {"a video towards a kite",
     {{"M_KITE_1_WATCHVIDEO", INT_MAX}},
     {"call HomeScreen.Check_Reward_Success_AT_VideoDONE_For_KiteBUY"},
     {{"M_KITE_1_WATCHVIDEO", INT_MAX}}},
    {"a completed rewarded video",
     {{"REWARD_VALUE", INT_MAX}},
     {"call AIO_Ads_Manager.AIO_RWD_VIDEO_SUCCESS"},
     {{"REWARD_VALUE", INT_MAX}}},
    {"a skipped level",
     {{"M_LEVEL_NO", INT_MAX}},
     {"load ZP_Kite_Fly", "wait 1", "call PlayArea.BT_SKIP_LVL"},
     {{"M_LEVEL_NO", INT_MAX}}},
    {"a cut's coins at the top level",
     {{"M_LEVEL_NO", INT_MAX}, {"M_TOTAL_COINS", INT_MAX - 10}},
     {"load ZP_Kite_Fly", "wait 1", "call PlayArea._Increase_Money", "wait 1.5"},
     {{"M_TOTAL_COINS", INT_MAX}}},
    {"a won level with every counter at the top",
     {{"M_LEVEL_NO", INT_MAX},
      {"M_TOTAL_COINS", INT_MAX},
      {"M_TOTAL_STAR", INT_MAX},
      {"TotalCutKites", INT_MAX},
      {"CHK_RATEUS", INT_MAX},
      {"CHK_LVL_COUNT", INT_MAX},
      {"CHK_ADS_DELAY_COUNT", INT_MAX},
      {"SelectedSKY_ID", INT_MAX}},
     {"PLAY"},
     {{"M_LEVEL_NO", INT_MAX},
      {"M_TOTAL_COINS", INT_MAX},
      {"M_TOTAL_STAR", INT_MAX},
      {"TotalCutKites", INT_MAX},
      {"CHK_RATEUS", 0},
      {"CHK_LVL_COUNT", 0},
      {"CHK_ADS_DELAY_COUNT", 0},
      {"SelectedSKY_ID", 0}}},
    {"a level with every counter at the bottom",
     {{"M_LEVEL_NO", INT_MIN},
      {"M_TOTAL_COINS", INT_MIN},
      {"M_TOTAL_STAR", INT_MIN},
      {"CHK_RATEUS", INT_MIN},
      {"CHK_LVL_COUNT", INT_MIN},
      {"CHK_ADS_DELAY_COUNT", INT_MIN},
      {"SelectedSKY_ID", INT_MIN}},
     {"PLAY"},
     {}},
};

class StoredExtremes : public test_support::ConsoleGame<::testing::TestWithParam<Extreme>> {
 protected:
  StoredExtremes() : ConsoleGame(5) {}
};

// `ok` records a failure but lets the test go on, so one bad line does not hide the checks after
// it.
TEST_P(StoredExtremes, StopAtTheEndOfTheRange) {
  const Extreme& e = GetParam();
  // Run before anything is stored, so these first frames cannot change the starting values.
  ok("frames 5");
  for (const auto& [key, value] : e.start) ok("setpref " + key + " int " + std::to_string(value));
  for (const std::string& line : e.act) {
    // "PLAY" is no console command; it is caught here and handed to a bot.
    if (line != "PLAY") {
      ok(line);
      continue;
    }
    app::AutoplayBot bot(host_, 1, 5);
    // Ends the test at once, since without a result the stored values say nothing about a finished
    // level.
    ASSERT_TRUE(bot.play_level(300).has_value()) << "no result within 300 s of play";
  }
  // The whole answer is compared, type word included, so an extra or absent data line fails too.
  for (const auto& [key, value] : e.want)
    EXPECT_EQ(ok("pref " + key), std::vector<std::string>{"int " + std::to_string(value)}) << key;
}

INSTANTIATE_TEST_SUITE_P(EverySum, StoredExtremes, ::testing::ValuesIn(kExtremes),
                         [](const auto& param_info) {
                           // Test names take only letters, digits and underscores: "a wheel prize"
                           // becomes "a_wheel_prize". Two rows must not come out alike, as names
                           // have to be unique.
                           std::string name;
                           for (const char* c = param_info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

}  // namespace
}  // namespace manja::reliability
