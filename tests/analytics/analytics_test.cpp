// The analytics front's records, the local store beside the save and `manja analytics`.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/files.h"
#include "../support/log_capture.h"
#include "analytics/game_analytics_init_script.h"
#include "analytics/local_sdk.h"
#include "backends/sqlite/sqlite_record_store.h"
#include "engine/log.h"
#include "engine/world.h"

namespace manja::analytics {
namespace {

namespace fs = std::filesystem;
using AnalyticsStore = sqlite::SqliteRecordStore;

using test_support::read_bytes;
using test_support::TempDir;

std::vector<std::string> lines(const std::vector<Record>& records) {
  std::vector<std::string> out;
  for (auto& r : records) out.push_back(describe(r));
  return out;
}

class Front : public ::testing::Test {
 protected:
  // The body runs once all members exist, so the SDK is in place before the component is added,
  // although it is declared after the world. The pointer is borrowed: the component belongs to the
  // object created in the world.
  Front() {
    front_ = world_.create("GameAnalytics_INIT_Script")->add_component<GameAnalytics_INIT_Script>();
  }
  engine::World world_;
  LocalSdk sdk_;
  GameAnalytics_INIT_Script* front_;
};

TEST_F(Front, SendsTheGamesVocabulary) {
  front_->Start();
  EXPECT_EQ(sdk_.initialized(), 1);
  front_->LEVEL_START_Count(3);
  front_->LEVEL_FAIL_Count(3);
  front_->LEVEL_START_Count(3);
  front_->LEVEL_Comp_Count(3, 5);
  front_->LEVEL_START_Count(4);
  // Only two of these four values leave a record, one for each kind of ad; the other two are
  // passed over silently.
  for (int val : {0, 1, 2, 3}) front_->ADS_FAil_Count(val);
  front_->Show_Tracking("SKIP_RWD_CLICK", "SKIP_VIDEO_CLICK");
  front_->Click_Tracking("A", "B");
  front_->Click_Tracking_RWD_ADS("C", "D");
  EXPECT_EQ(
      lines(sdk_.take_new()),
      (std::vector<std::string>{"progression start LEVEL_3", "progression fail LEVEL_3",
                                "progression start LEVEL_3", "progression complete LEVEL_3 5",
                                "progression start LEVEL_4",
                                "ad clicked banner ADS_FAILCount_INS_ADS ADS_FAILCount_INS_ADS",
                                "ad clicked banner ADS_FAILCount_RWD_ADS ADS_FAILCount_RWD_ADS",
                                "ad clicked banner SKIP_RWD_CLICK SKIP_VIDEO_CLICK",
                                "ad clicked banner A B", "ad clicked rewarded_video C D"}));
  // Taking the new records also marks them as taken, so a second call finds nothing.
  EXPECT_TRUE(sdk_.take_new().empty());
}

TEST(Store, AppendsEveryRecordDurablyAndReadsThemBackInOrder) {
  TempDir dir;
  const std::vector<Record> written = {
      Record::progression(ProgressionStatus::Start, "LEVEL_1", std::nullopt),
      Record::progression(ProgressionStatus::Complete, "LEVEL_1", 4),
      // Free texts travel as data, quotes and all.
      Record::ad(AdAction::Clicked, AdType::Banner, "it's \"odd\"; DROP TABLE records", "p'1"),
  };
  {
    // The writer lives only inside this block. It is closed before the reader opens the file, so
    // what is read back must have come from disk.
    auto opened = AnalyticsStore::open(dir.path());
    ASSERT_TRUE(opened.store) << opened.error;
    // One frame's records as one append, then one on its own.
    ASSERT_TRUE(opened.store->append({to_stored(written[0]), to_stored(written[1])}))
        << opened.store->error();
    ASSERT_TRUE(opened.store->append({to_stored(written[2])})) << opened.store->error();
  }
  auto reader = AnalyticsStore::open_for_reading(dir.path());
  ASSERT_TRUE(reader.store) << reader.error;
  std::vector<platform::StoredRecord> rows;
  ASSERT_TRUE(reader.store->read_all(rows));
  std::vector<Record> read;
  for (auto& row : rows) {
    auto r = from_stored(row);
    ASSERT_TRUE(r) << row.kind;
    read.push_back(*r);
  }
  EXPECT_EQ(lines(read), lines(written));
}

// A store that refuses while told to, with a reason.
class RefusingStore : public platform::RecordBackend {
 public:
  // The reason doubles as the switch: while it is not empty each append is refused and nothing is
  // kept, and clearing it lets writes through.
  bool append(const std::vector<platform::StoredRecord>& rows) override {
    if (!why.empty()) return false;
    batches.push_back(rows);
    return true;
  }
  std::string error() const override { return why; }
  std::string why;
  std::vector<std::vector<platform::StoredRecord>> batches;
};

TEST(Store, ARefusalIsSaidOncePerReasonAndTheRecordsWaitForTheNextTry) {
  test_support::LogCapture log;
  LocalSdk sdk;
  auto owned = std::make_unique<RefusingStore>();
  // The plain pointer is taken before ownership moves to the SDK. It lets the test change the
  // reason later and is valid only as long as the SDK keeps the store.
  auto* store = owned.get();
  sdk.attach_store(std::move(owned));
  store->why = "disk full";
  sdk.add_progression_event(ProgressionStatus::Start, "Level_1");
  EXPECT_FALSE(sdk.commit());
  sdk.add_progression_event(ProgressionStatus::Fail, "Level_1");
  EXPECT_FALSE(sdk.commit());
  store->why = "locked";
  EXPECT_FALSE(sdk.commit());
  EXPECT_EQ(sdk.save_error(), "locked");
  // Three commits fail but only two lines are written. The second failure has the same reason as
  // the first and stays silent, although two records wait by then; the third has a new reason and
  // reports both.
  EXPECT_EQ(log.errors,
            (std::vector<std::string>{"ANALYTICS: could not store 1 record(s): disk full; they are "
                                      "kept in memory and tried again",
                                      "ANALYTICS: could not store 2 record(s): locked; they are "
                                      "kept in memory and tried again"}));
  EXPECT_TRUE(sdk.has_unsaved());

  store->why.clear();
  ASSERT_TRUE(sdk.commit());
  EXPECT_EQ(sdk.save_error(), "");
  EXPECT_FALSE(sdk.has_unsaved());
  // Both waiting records go out as a single batch on the first commit that succeeds.
  ASSERT_EQ(store->batches.size(), 1u);
  EXPECT_EQ(store->batches[0].size(), 2u) << "nothing recorded while the store refused is lost";
}

TEST(Store, ABadFileIsMovedAsideAndAFreshOneStarted) {
  TempDir dir;
  fs::path file = dir.path() / AnalyticsStore::kFileName;
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // store opens the file.
  std::ofstream(file) << "not a database at all, but the player's bytes";
  auto opened = AnalyticsStore::open(dir.path());
  ASSERT_TRUE(opened.store) << opened.error;
  ASSERT_EQ(opened.notices.size(), 1u);
  EXPECT_NE(opened.notices[0].find("moved"), std::string::npos) << opened.notices[0];
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().starts_with("analytics.db.corrupt-")) {
      ++aside;
      // The damaged file is kept under its new name with its content unchanged, so the player's
      // data can still be recovered by hand.
      EXPECT_EQ(read_bytes(e.path()), "not a database at all, but the player's bytes");
    }
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(
      opened.store->append({to_stored(Record::ad(AdAction::Clicked, AdType::Banner, "N", "P"))}));
}

TEST(Store, ReadingNeverCreatesOrMovesAnything) {
  TempDir dir;
  auto missing = AnalyticsStore::open_for_reading(dir.path());
  EXPECT_FALSE(missing.store);
  EXPECT_NE(missing.error.find("analytics.db\" is missing"), std::string::npos) << missing.error;
  std::ofstream(dir.path() / AnalyticsStore::kFileName) << "garbage";
  auto bad = AnalyticsStore::open_for_reading(dir.path());
  EXPECT_FALSE(bad.store);
  // Just the garbage file is there, still one entry: opening it for reading neither set it aside
  // nor left another file next to it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

// Returns what the command prints to standard output; callers add 2>&1 to get its errors too. The
// status is the raw value from pclose, so it is compared only with zero and is not the exit code
// itself.
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  status = pclose(p);
  return out;
}

TEST(Report, ShowsTheFunnelThatAnAutoplayLeaves) {
  TempDir dir;
  std::string save = " --save-dir " + dir.path().string();
  int status = 0;
  run(std::string(MANJA_BINARY) + " autoplay --levels 10 --seed 3" + save + " 2>&1", status);
  ASSERT_EQ(status, 0);
  std::string report = run(std::string(MANJA_BINARY) + " analytics" + save + " 2>&1", status);
  ASSERT_EQ(status, 0) << report;
  EXPECT_NE(report.find("Level funnel"), std::string::npos) << report;
  // Ten levels played: ten starts, each ended by a complete or a fail, level 10 after 9.
  int starts = 0, ends = 0;
  std::istringstream rows(report);
  for (std::string row; std::getline(rows, row);) {
    if (!row.starts_with("LEVEL_")) continue;
    std::istringstream cells(row);
    std::string name;
    int s = 0, c = 0, f = 0;
    // The columns are starts, completes and fails. A row "LEVEL_3 2 1 1" adds 2 to the starts and
    // 1 + 1 = 2 to the ends.
    cells >> name >> s >> c >> f;
    starts += s;
    ends += c + f;
  }
  EXPECT_EQ(starts, 10) << report;
  EXPECT_EQ(ends, 10) << report;
  EXPECT_NE(report.find("Ad events"), std::string::npos) << report;
  // The trailing space makes the whole name match. Sorting the names as text would put LEVEL_10
  // before LEVEL_9, and the comparison guards against that, but only when the run reached level
  // 10.
  auto at9 = report.find("LEVEL_9 "), at10 = report.find("LEVEL_10 ");
  if (at10 != std::string::npos) {
    EXPECT_LT(at9, at10) << report;
  }

  TempDir empty;
  std::string none =
      run(std::string(MANJA_BINARY) + " analytics --save-dir " + empty.path().string() + " 2>&1",
          status);
  // A directory without records is reported as a failure with a message, not as an empty report.
  EXPECT_NE(status, 0);
  EXPECT_NE(none.find("no analytics records"), std::string::npos) << none;
}

}  // namespace
}  // namespace manja::analytics
