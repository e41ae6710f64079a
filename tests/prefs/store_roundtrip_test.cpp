// Values written through the preference store read back the same after the program restarts.
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/prefs.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

using platform::PrefValue;

// The key is a C string, so keys here cannot hold a zero byte; values can, as NUL_INSIDE does.
struct Case {
  const char* key;
  PrefValue value;
};

// Awkward keys and values of every type, all of which must come back bit-for-bit.
const std::vector<Case> kCases = {
    {"M_LEVEL_NO", PrefValue::of_int(7)},
    {"m_level_no", PrefValue::of_int(-3)},  // keys are case-sensitive
    {"INT_MIN", PrefValue::of_int(std::numeric_limits<int32_t>::min())},
    {"INT_MAX", PrefValue::of_int(std::numeric_limits<int32_t>::max())},
    {"Set_Volume_Value", PrefValue::of_float(0.7f)},
    {"FLOAT_TINY", PrefValue::of_float(std::numeric_limits<float>::denorm_min())},
    {"FLOAT_MAX", PrefValue::of_float(std::numeric_limits<float>::max())},
    {"FLOAT_NEG_ZERO", PrefValue::of_float(-0.0f)},
    {"FLOAT_INF", PrefValue::of_float(-std::numeric_limits<float>::infinity())},
    {"FLOAT_WHOLE", PrefValue::of_float(3.0f)},
    {"ACCEPT_DAY", PrefValue::of_string("Monday")},
    {"EMPTY", PrefValue::of_string("")},
    {"UNICODE", PrefValue::of_string("पतंग 🪁 «ÿ»")},
    {"NUL_INSIDE", PrefValue::of_string(std::string("a\0b", 3))},
    {"x'); DROP TABLE prefs; --", PrefValue::of_string("'; DELETE FROM prefs; --")},
    {"", PrefValue::of_int(42)},
    {"ключ 🔑", PrefValue::of_int(1)},
};

// Compares the type first, then the one field that type uses. Floats are compared as bytes because
// == would accept 0.0f in place of -0.0f.
bool same_bits(const PrefValue& a, const PrefValue& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case platform::PrefType::Int:
      return a.i == b.i;
    case platform::PrefType::Float:
      return std::memcmp(&a.f, &b.f, sizeof a.f) == 0;
    case platform::PrefType::String:
      return a.s == b.s;
  }
  return false;
}

TEST(PrefsStore, EveryValueSurvivesAReopen) {
  TempDir dir;
  {
    auto store = open_ok(dir.path());
    // Declared after the store and so destroyed before it: at the end of the block Prefs commits
    // its waiting writes while the store is still open, and then the store closes. Swapping the
    // two would leave Prefs writing to a closed store.
    engine::Prefs prefs(*store);
    for (const Case& c : kCases) {
      switch (c.value.type) {
        case platform::PrefType::Int:
          prefs.set_int(c.key, c.value.i);
          break;
        case platform::PrefType::Float:
          prefs.set_float(c.key, c.value.f);
          break;
        case platform::PrefType::String:
          prefs.set_string(c.key, c.value.s);
          break;
      }
    }
  }
  // A second store on the same folder with a new cache, so the values below come from the file and
  // not from memory.
  auto store = open_ok(dir.path());
  engine::Prefs prefs(*store);
  for (const Case& c : kCases) {
    // raw gives the value with its stored type. The typed getters would turn a changed type into a
    // default, and for EMPTY that default would look like the right answer.
    auto got = prefs.raw(c.key);
    ASSERT_TRUE(got.has_value()) << c.key;
    EXPECT_TRUE(same_bits(*got, c.value)) << c.key;
  }
}

TEST(PrefsStore, NaNSurvivesAReopen) {
  TempDir dir;
  // Both temporaries end with this statement, Prefs first: it commits the value, then the store
  // closes, so the next line opens the file afresh.
  engine::Prefs(*open_ok(dir.path())).set_float("F", std::nanf(""));
  // The default is an ordinary number, so a lost value fails the check instead of passing as NaN.
  EXPECT_TRUE(std::isnan(engine::Prefs(*open_ok(dir.path())).get_float("F", 1.0f)));
}

// A value read as another type than it holds is that value where it is the same number, and
// the caller's default where it is not, before and after a restart; rewriting a key with
// another type replaces it.
TEST(PrefsStore, AnotherTypeReadsAsTheSameNumberOrTheDefault) {
  using platform::PrefValue;
  struct Read {
    const char* key;
    PrefValue stored;
    std::optional<int> as_int;      // nullopt: the default
    std::optional<float> as_float;  // nullopt: the default
  };
  const Read cases[] = {
      {"A", PrefValue::of_float(7104.0f), 7104, 7104.0f},
      {"B", PrefValue::of_string("7104"), 7104, 7104.0f},
      {"C", PrefValue::of_string("11.0"), 11, 11.0f},
      {"D", PrefValue::of_float(0.7f), std::nullopt, 0.7f},
      {"E", PrefValue::of_float(3e9f), std::nullopt, 3e9f},
      {"F", PrefValue::of_string("nan"), std::nullopt, std::nullopt},
      {"G", PrefValue::of_string("Friday"), std::nullopt, std::nullopt},
      {"H", PrefValue::of_string(" 12"), std::nullopt, std::nullopt},
      {"I", PrefValue::of_string("0x10"), std::nullopt, std::nullopt},
      {"J", PrefValue::of_string("inf"), std::nullopt, std::nullopt},
      {"K", PrefValue::of_string("2147483648"), std::nullopt, 2147483648.0f},
      {"L", PrefValue::of_int(100), 100, 100.0f},
      {"M", PrefValue::of_int(16777217), 16777217, std::nullopt},
  };
  TempDir dir;
  {
    auto store = open_ok(dir.path());
    for (const Read& c : cases) store->write(c.key, c.stored);
    engine::Prefs prefs(*store);
    prefs.set_string("RETYPED", "text");
    prefs.set_int("RETYPED", 5);
  }
  auto store = open_ok(dir.path());
  engine::Prefs prefs(*store);
  for (const Read& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs.get_int(c.key, -9), c.as_int.value_or(-9));
    if (c.as_float)
      EXPECT_EQ(prefs.get_float(c.key, -9), *c.as_float);
    else
      EXPECT_EQ(prefs.get_float(c.key, -9), -9.0f);
  }
  EXPECT_EQ(prefs.get_string("L", "d"), "d");
  EXPECT_EQ(prefs.get_int("RETYPED"), 5);
  EXPECT_EQ(prefs.get_string("RETYPED"), "");
  EXPECT_EQ(prefs.get_int("NEVER_WRITTEN", -1), -1);
  EXPECT_FALSE(prefs.has_key("NEVER_WRITTEN"));
}

TEST(PrefsStore, LatestWriteWinsAcrossReopens) {
  TempDir dir;
  for (int run = 1; run <= 3; ++run) {
    auto store = open_ok(dir.path());
    engine::Prefs prefs(*store);
    // Run 1 finds no key and reads 0, then writes 10; run 2 reads 10 and writes 20; run 3 reads
    // 20. A lost write or a stale value breaks the chain at the next run.
    EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), (run - 1) * 10);
    prefs.set_int("M_TOTAL_COINS", run * 10);
  }
}

// Frames that all commit leave no idle frame to fold the journal in: a commit past the most
// does it, so the journal stays near that size instead of growing with every commit.
TEST(PrefsStore, CommitsWithNoIdleFrameBetweenKeepTheJournalBounded) {
  TempDir dir;
  auto store = open_ok(dir.path());
  for (int commit = 0; commit < 300; ++commit) {  // ten new pages a commit
    const std::string value(40000, static_cast<char>('a' + commit % 26));
    ASSERT_TRUE(store->write("BIG", PrefValue::of_string(value)));
  }
  // 800 pages of 4 KiB and one commit's more; with no fold the journal would hold 3,000.
  EXPECT_LT(fs::file_size(dir / "prefs.db-wal"), 1000u * 4096);
}

TEST(PrefsStore, SaveFilesAreReadableByTheUserOnly) {
  TempDir dir;
  auto store = open_ok(dir.path());
  // The temporary Prefs commits at the end of this statement while store stays open. That matters
  // because SQLite normally removes the -wal and -shm files when the last connection closes, and
  // the loop needs all three.
  engine::Prefs(*store).set_int("K", 1);
  for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
    struct stat st {};
    ASSERT_EQ(stat((dir / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

}  // namespace
}  // namespace manja::prefs_test
