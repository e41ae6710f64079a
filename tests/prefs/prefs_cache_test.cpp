// The in-memory side of the preference store: loading once, writes waiting for the frame's
// commit as one batch, and carrying on in memory while the disk refuses them.
#include "engine/prefs.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

using platform::PrefValue;
using Row = std::pair<std::string, PrefValue>;

// Records every batch and can be told to refuse them.
class ScriptedBackend : public platform::PrefBackend {
 public:
  // What load_all hands out. A test fills it before building Prefs, because the cache takes its
  // values from there.
  std::vector<Row> rows;
  // Batches the backend accepted, in order; a refused one leaves no trace here, so the list stands
  // for what reached the disk.
  std::vector<std::vector<Row>> batches;
  int loads = 0, idles = 0;
  bool refuse = false;

  std::vector<Row> load_all() override {
    ++loads;
    return rows;
  }
  bool write(const std::string& key, const PrefValue& value) override {
    // A single write goes through write_batch, so it obeys refuse too and would show up as a batch
    // of one.
    return write_batch({{key, value}});
  }
  bool write_batch(const std::vector<Row>& batch) override {
    if (refuse) return false;
    batches.push_back(batch);
    return true;
  }
  void idle() override { ++idles; }
  std::string error() const override { return "disk full"; }
};

TEST(PrefsCache, ReadsSeeWritesAtOnceAndTheCommitSendsThemAsOneBatch) {
  ScriptedBackend backend;
  backend.rows = {{"M_TOTAL_COINS", PrefValue::of_int(250)}};
  engine::Prefs prefs(backend);
  // If a read went back to the backend after this, the 250 below would come out as the default 0;
  // loads staying at 1 checks the same thing from the other side.
  backend.rows.clear();  // later reads must come from the cache

  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 250);
  prefs.set_int("M_TOTAL_COINS", 300);
  prefs.set_float("Set_Volume_Value", 0.5f);
  prefs.set_string("ACCEPT_DAY", "Sunday");
  // The rewrite changes the waiting row instead of adding one, so the batch holds three rows, with
  // 310 still ahead of the volume and the day.
  prefs.set_int("M_TOTAL_COINS", 310);  // written twice in a frame: the latest, in its place
  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 310);
  EXPECT_TRUE(backend.batches.empty()) << "nothing reaches the disk before the commit";
  EXPECT_TRUE(prefs.uncommitted());

  ASSERT_TRUE(prefs.commit());
  EXPECT_EQ(backend.loads, 1);
  EXPECT_EQ(backend.batches,
            (std::vector<std::vector<Row>>{{{"M_TOTAL_COINS", PrefValue::of_int(310)},
                                            {"Set_Volume_Value", PrefValue::of_float(0.5f)},
                                            {"ACCEPT_DAY", PrefValue::of_string("Sunday")}}}));
  // A frame that wrote nothing costs no write, only upkeep.
  ASSERT_TRUE(prefs.commit());
  // The second commit sends no empty batch: it calls idle once, and commits() stays at 1 because
  // it counts commits that wrote something.
  EXPECT_EQ(backend.batches.size(), 1u);
  EXPECT_EQ(backend.idles, 1);
  EXPECT_EQ(prefs.commits(), 1);
  EXPECT_FALSE(prefs.failed());
}

TEST(PrefsCache, ARefusedCommitIsSaidOnceAndItsWritesWaitForTheNext) {
  LogCapture log;
  ScriptedBackend backend;
  engine::Prefs prefs(backend);
  backend.refuse = true;
  prefs.set_int("M_TOTAL_COINS", 600);
  EXPECT_FALSE(prefs.commit());
  // This write joins the refused one still waiting. After the disk recovers, one batch carries
  // both in the order they were made: coins 600, then level 4.
  prefs.set_int("M_LEVEL_NO", 4);
  EXPECT_FALSE(prefs.commit());

  EXPECT_TRUE(prefs.failed());
  EXPECT_EQ(prefs.save_error(), "disk full");
  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), 600);
  // Two commits were refused for the same reason, "disk full", yet one line was logged.
  ASSERT_EQ(log.lines.size(), 1u) << "one line per reason, not per frame";
  EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines[0].text.rfind("PREFS: ", 0), 0u) << log.lines[0].text;
  EXPECT_NE(log.lines[0].text.find("disk full"), std::string::npos);

  backend.refuse = false;
  ASSERT_TRUE(prefs.commit());
  EXPECT_FALSE(prefs.failed());
  EXPECT_EQ(backend.batches,
            (std::vector<std::vector<Row>>{
                {{"M_TOTAL_COINS", PrefValue::of_int(600)}, {"M_LEVEL_NO", PrefValue::of_int(4)}}}))
      << "nothing the game wrote while the disk refused is lost";
}

TEST(PrefsCache, WhatIsStillWaitingIsCommittedWhenTheStoreCloses) {
  ScriptedBackend backend;
  {
    // Prefs lives in an inner block so that its destructor runs while the backend still exists. No
    // commit is called here, so the batch checked below can only come from that destructor.
    engine::Prefs prefs(backend);
    prefs.set_int("SelectedMode", 2);
  }
  ASSERT_EQ(backend.batches.size(), 1u);
  EXPECT_EQ(backend.batches[0], (std::vector<Row>{{"SelectedMode", PrefValue::of_int(2)}}));
}

TEST(PrefsCache, CurrentStoreIsTheInstalledOne) {
  platform::MemoryPrefBackend backend;
  engine::Prefs mine(backend);
  engine::set_current_prefs(&mine);
  engine::prefs().set_int("SelectedMode", 2);
  EXPECT_EQ(mine.get_int("SelectedMode"), 2);
  // The installed store is a plain pointer to a local object, so it has to be cleared before the
  // test ends, or later users of prefs() would reach a destroyed store.
  engine::set_current_prefs(nullptr);
  EXPECT_EQ(engine::prefs().get_int("SelectedMode"), 0) << "fallback is a separate store";
}

}  // namespace
}  // namespace manja::prefs_test
