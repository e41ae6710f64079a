// Stored values of another type than their key's: the same number is that number; anything
// else is copied aside once and told once, and nothing of it is written over unsaid.
#include "state/foreign_values.h"

#include <sqlite3.h>

#include <cmath>
#include <optional>

#include "engine/prefs.h"
#include "platform/pref_backend.h"
#include "prefs_test_support.h"
#include "state/first_run.h"
#include "state/stored_values.h"

namespace manja::prefs_test {
namespace {

using platform::PrefValue;

TEST(ForeignValues, TheSameNumberIsThatNumberAndAnythingElseIsKeptAsideOnce) {
  struct Stored {
    const char* key;
    PrefValue value;
    bool kept;  // copied aside and told
  };
  const Stored cases[] = {
      {"M_TOTAL_COINS", PrefValue::of_float(7104.0f), false},
      {"M_TOTAL_STAR", PrefValue::of_string("40"), false},
      {"Set_Volume_Value", PrefValue::of_int(1), false},
      {"Set_Volume_Value", PrefValue::of_string("0.5"), false},
      {"M_KITE_3_BUY", PrefValue::of_float(1.0f), false},
      {"M_LEVEL_NO", PrefValue::of_string("eleven"), true},
      {"M_LEVEL_NO", PrefValue::of_float(11.5f), true},
      {"TOTAL_SPIN", PrefValue::of_float(std::nanf("")), true},
      {"ACCEPT_DAY", PrefValue::of_int(5), true},
      {"M_REEL_2_BUY", PrefValue::of_string("yes"), true},
      {"NOT_OURS", PrefValue::of_string("anything"), false},
  };
  for (const Stored& c : cases) {
    SCOPED_TRACE(c.key);
    platform::MemoryPrefBackend backend;
    backend.write(c.key, c.value);
    for (int start = 1; start <= 2; ++start) {
      engine::Prefs prefs(backend);
      const auto said = state::keep_foreign_values_aside(prefs);
      const bool told_now = c.kept && start == 1;
      ASSERT_EQ(said.size(), told_now ? 1u : 0u) << "start " << start;
      if (told_now) {
        EXPECT_NE(said[0].find(std::string("\"") + c.key + "\""), std::string::npos);
      }
      if (!std::isnan(c.value.f)) {
        EXPECT_EQ(prefs.raw(c.key), c.value);  // the row itself is left as it was
      }
      const auto copy = prefs.raw(std::string(state::kKeptAsidePrefix) + c.key);
      EXPECT_EQ(copy.has_value(), c.kept);
      if (copy && c.value.type != platform::PrefType::Float) {
        EXPECT_EQ(*copy, c.value);
      }
    }
  }
  // A second foreign value of the same key gets a copy of its own: the first is kept.
  platform::MemoryPrefBackend backend;
  backend.write("M_LEVEL_NO", PrefValue::of_string("eleven"));
  {
    engine::Prefs first(backend);
    state::keep_foreign_values_aside(first);
  }
  backend.write("M_LEVEL_NO", PrefValue::of_string("twelve"));
  engine::Prefs prefs(backend);
  EXPECT_EQ(state::keep_foreign_values_aside(prefs).size(), 1u);
  EXPECT_EQ(prefs.get_string("kept-aside:M_LEVEL_NO"), "eleven");
  EXPECT_EQ(prefs.get_string("kept-aside:M_LEVEL_NO#2"), "twelve");
}

// The save of the report: a level stored by another program as the text '11' in an "int"
// row plays as level 11 and stays 11 through a start; the wallet as the float 7104 is 7104.
TEST(ForeignValues, ProgressRetypedByAnotherProgramIsPlayedOn) {
  TempDir dir;
  {
    auto store = open_ok(dir.path());
    engine::Prefs prefs(*store);
    state::run_first_run_block(prefs);
  }
  {
    auto store = open_ok(dir.path());
    store->write("M_TOTAL_COINS", PrefValue::of_float(7104.0f));
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = '11' WHERE key = 'M_LEVEL_NO'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  auto store = open_ok(dir.path());
  engine::Prefs prefs(*store);
  EXPECT_TRUE(state::keep_foreign_values_aside(prefs).empty());
  EXPECT_FALSE(state::run_first_run_block(prefs));
  EXPECT_EQ(prefs.get_int("M_LEVEL_NO"), 11);
  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 7104);
}

// The table the set-ups, the counters and the console read: every key string is one the
// game's constants name, each family's pattern matches its members and nothing more.
TEST(StoredValueTable, NamesEachKeyOnceAndFindsFamilyMembers) {
  for (const char* key : {"M_LEVEL_NO", "M_KITE_1_BUY", "M_KITE_20_WATCHVIDEO", "ACCEPT_DAY"})
    EXPECT_NE(state::stored_value(key), nullptr) << key;
  for (const char* key : {"M_KITE_0_BUY", "M_KITE_01_BUY", "M_KITE__BUY", "M_KITE_1x_BUY",
                          "m_level_no", "kept-aside:M_LEVEL_NO"})
    EXPECT_EQ(state::stored_value(key), nullptr) << key;
  for (const auto& v : state::stored_values()) {
    std::string member = v.key;
    if (const size_t hash = member.find('#'); hash != std::string::npos)
      member.replace(hash, 1, "7");
    EXPECT_EQ(state::stored_value(member), &v) << v.key;
  }
}

}  // namespace
}  // namespace manja::prefs_test
