// The in-memory side of the preference store: loading once, writing through, and carrying on
// in memory when the disk refuses a write.
#include "engine/prefs.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

using platform::PrefValue;

// Records every write and can be told to refuse them.
class ScriptedBackend : public platform::PrefBackend {
 public:
  std::vector<std::pair<std::string, PrefValue>> rows;
  std::vector<std::pair<std::string, PrefValue>> writes;
  int loads = 0;
  bool refuse = false;

  std::vector<std::pair<std::string, PrefValue>> load_all() override {
    ++loads;
    return rows;
  }
  bool write(const std::string& key, const PrefValue& value) override {
    if (refuse) return false;
    writes.emplace_back(key, value);
    return true;
  }
  std::string error() const override { return "disk full"; }
};

TEST(PrefsCache, LoadsOnceAndWritesEverySetThrough) {
  ScriptedBackend backend;
  backend.rows = {{"M_TOTAL_COINS", PrefValue::of_int(250)}};
  engine::Prefs prefs(backend);
  backend.rows.clear();  // later reads must come from the cache

  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 250);
  prefs.set_int("M_TOTAL_COINS", 250);  // unchanged values are written too
  prefs.set_float("Set_Volume_Value", 0.5f);
  prefs.set_string("ACCEPT_DAY", "Sunday");

  EXPECT_EQ(backend.loads, 1);
  using W = std::pair<std::string, PrefValue>;
  EXPECT_EQ(backend.writes, (std::vector<W>{{"M_TOTAL_COINS", PrefValue::of_int(250)},
                                            {"Set_Volume_Value", PrefValue::of_float(0.5f)},
                                            {"ACCEPT_DAY", PrefValue::of_string("Sunday")}}));
  EXPECT_FALSE(prefs.failed());
}

TEST(PrefsCache, RefusedWriteIsLoggedAndKeptInMemory) {
  LogCapture log;
  ScriptedBackend backend;
  engine::Prefs prefs(backend);
  backend.refuse = true;
  prefs.set_int("M_TOTAL_COINS", 600);

  EXPECT_TRUE(prefs.failed());
  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 600);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines[0].text.rfind("PREFS: ", 0), 0u) << log.lines[0].text;
  EXPECT_NE(log.lines[0].text.find("M_TOTAL_COINS"), std::string::npos);
  EXPECT_NE(log.lines[0].text.find("disk full"), std::string::npos);

  backend.refuse = false;
  prefs.set_int("M_TOTAL_COINS", 700);
  EXPECT_EQ(backend.writes.size(), 1u);
  EXPECT_TRUE(prefs.failed()) << "the player should still hear that a save was lost";
}

TEST(PrefsCache, CurrentStoreIsTheInstalledOne) {
  platform::MemoryPrefBackend backend;
  engine::Prefs mine(backend);
  engine::set_current_prefs(&mine);
  engine::prefs().set_int("SelectedMode", 2);
  EXPECT_EQ(mine.get_int("SelectedMode"), 2);
  engine::set_current_prefs(nullptr);
  EXPECT_EQ(engine::prefs().get_int("SelectedMode"), 0) << "fallback is a separate store";
}

}  // namespace
}  // namespace manja::prefs_test
