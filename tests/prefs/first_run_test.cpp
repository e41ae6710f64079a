// The one-time set-ups of a fresh installation.
#include "state/first_run.h"

#include <optional>

#include "engine/prefs.h"
#include "prefs_test_support.h"
#include "state/pref_keys.h"

namespace manja::prefs_test {
namespace {

using platform::PrefValue;
using Write = std::pair<std::string, PrefValue>;

// A memory store that also keeps a record of what reaches it, in order, and of how many batches it
// came in. Both overrides pass the call on, so values can still be read back as usual.
class RecordingBackend : public platform::MemoryPrefBackend {
 public:
  std::vector<Write> writes;
  bool write(const std::string& key, const PrefValue& value) override {
    writes.emplace_back(key, value);
    return MemoryPrefBackend::write(key, value);
  }
  int batches = 0;
  bool write_batch(const std::vector<Write>& rows) override {
    // The rows aren't recorded here, because the base class hands them to write one by one, which
    // records them; doing it here too would list each row twice.
    ++batches;
    return MemoryPrefBackend::write_batch(rows);
  }
};

TEST(FirstRun, FreshStoreGetsTheTenWritesInOrder) {
  RecordingBackend backend;
  engine::Prefs prefs(backend);
  EXPECT_TRUE(state::run_first_run_block(prefs));
  // Prefs holds its changes back until the commit, which delivers them as one batch, so the record
  // is empty of them before this line.
  ASSERT_TRUE(prefs.commit());
  EXPECT_EQ(backend.writes, (std::vector<Write>{
                                {"M_LEVEL_NO", PrefValue::of_int(1)},
                                {"SELECTED_KITE", PrefValue::of_int(1)},
                                {"SELECTED_REEL", PrefValue::of_int(1)},
                                {"SelectedWeather", PrefValue::of_int(1)},
                                {"Set_Volume_Value", PrefValue::of_float(0.7f)},
                                {"GAME_VIBRATION", PrefValue::of_int(1)},
                                {"M_KITE_1_BUY", PrefValue::of_int(1)},
                                {"M_REEL_1_BUY", PrefValue::of_int(1)},
                                {"FirstTime_Set_LVL_INDIA_1", PrefValue::of_int(100)},
                                {"M_TOTAL_COINS", PrefValue::of_int(100)},
                            }));
  // One all-or-nothing write: a kill can't leave the marker without the wallet.
  EXPECT_EQ(backend.batches, 1);
}

TEST(FirstRun, SecondStartKeepsTheWallet) {
  TempDir dir;
  {
    // The inner scope closes the first store, so the second start below works from what reached
    // the disk.
    auto store = open_ok(dir.path());
    engine::Prefs prefs(*store);
    ASSERT_TRUE(state::run_first_run_block(prefs));
    prefs.set_int(state::kMTotalCoins, 2600);
    prefs.set_int(state::kMLevelNo, 4);
  }
  auto store = open_ok(dir.path());
  engine::Prefs prefs(*store);
  // A second run would have put the coins back to 100 and the level to 1.
  EXPECT_FALSE(state::run_first_run_block(prefs));
  EXPECT_EQ(prefs.get_int(state::kMTotalCoins), 2600);
  EXPECT_EQ(prefs.get_int(state::kMLevelNo), 4);
}

TEST(FirstRun, AnyMarkerButZeroSkipsTheBlock) {
  for (int marker : {100, 1, -1, 99}) {
    RecordingBackend backend;
    engine::Prefs prefs(backend);
    prefs.set_int(state::kFirstTimeSetLvlIndia1, marker);
    ASSERT_TRUE(prefs.commit());
    // Forgets the marker's own write, so that whatever is recorded afterwards comes from the
    // block.
    backend.writes.clear();
    EXPECT_FALSE(state::run_first_run_block(prefs)) << marker;
    // Without this commit a stray write could sit unseen in prefs and the check below would pass
    // regardless.
    ASSERT_TRUE(prefs.commit());
    EXPECT_TRUE(backend.writes.empty()) << marker;
  }
}

// A marker retyped by another program (or a damaged row) must not restart the game: a key
// that is there marks the set-up as done, and the block never overwrites progress.
TEST(FirstRun, ExistingProgressIsNeverReset) {
  using platform::PrefValue;
  struct Case {
    const char* name;
    std::optional<PrefValue> marker;  // nullopt: the row is gone
    bool runs;
  };
  // A marker of another type counts as done just by being there, while an int 0 or a missing row
  // lets the block run.
  const Case cases[] = {
      {"marker stored as the float 100", PrefValue::of_float(100), false},
      {"marker stored as text", PrefValue::of_string("100"), false},
      {"marker an int 0", PrefValue::of_int(0), true},
      {"marker row gone", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::MemoryPrefBackend backend;
    backend.write(state::kMLevelNo, PrefValue::of_int(11));
    backend.write(state::kMTotalCoins, PrefValue::of_int(7104));
    backend.write(state::kSelectedKite, PrefValue::of_int(5));
    // Written straight to the backend, before Prefs exists, as a save from an earlier session
    // would be; this also lets the marker have any type.
    if (c.marker) backend.write(state::kFirstTimeSetLvlIndia1, *c.marker);
    engine::Prefs prefs(backend);
    // Even when the block runs, it fills in only what is missing: level 11, 7104 coins and kite 5
    // stay, where a fresh game would get 1, 100 and 1.
    EXPECT_EQ(state::run_first_run_block(prefs), c.runs);
    EXPECT_EQ(prefs.get_int(state::kMLevelNo), 11);
    EXPECT_EQ(prefs.get_int(state::kMTotalCoins), 7104);
    EXPECT_EQ(prefs.get_int(state::kSelectedKite), 5);
    if (c.runs) {
      // What was missing is filled in; the marker is set so the block is done for good.
      EXPECT_EQ(prefs.get_int(state::kite_buy_key(1)), 1);
      EXPECT_EQ(prefs.get_int(state::kFirstTimeSetLvlIndia1), 100);
    }
  }
}

TEST(DailyBonusInit, StartsTheCycleOnce) {
  RecordingBackend backend;
  engine::Prefs prefs(backend);
  EXPECT_TRUE(state::init_daily_bonus(prefs));
  ASSERT_TRUE(prefs.commit());
  EXPECT_EQ(backend.writes, (std::vector<Write>{{"INC_VALUE", PrefValue::of_int(1)},
                                                {"FIRSTTIME_SET", PrefValue::of_int(100)}}));
  // Stands for a player on day 5. The marker from the first call makes the second one return false
  // and leave the day alone, instead of starting again at 1.
  prefs.set_int(state::kIncValue, 5);
  EXPECT_FALSE(state::init_daily_bonus(prefs));
  EXPECT_EQ(prefs.get_int(state::kIncValue), 5);
}

// The number goes in without padding, so kite 1 gives M_KITE_1_BUY and not M_KITE_01_BUY.
// Purchases are stored under these names, so another format would no longer find those in existing
// saves.
TEST(PrefKeys, CompositeKeysUseThePlainNumber) {
  EXPECT_EQ(state::kite_buy_key(1), "M_KITE_1_BUY");
  EXPECT_EQ(state::kite_buy_key(24), "M_KITE_24_BUY");
  EXPECT_EQ(state::reel_buy_key(10), "M_REEL_10_BUY");
  EXPECT_EQ(state::kite_watch_video_key(7), "M_KITE_7_WATCHVIDEO");
}

}  // namespace
}  // namespace manja::prefs_test
