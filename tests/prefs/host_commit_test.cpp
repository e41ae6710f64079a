// The game's commit at the end of a frame, over both stores: while one refuses and waits
// before its next try, the other goes on saving.
#include "analytics/analytics_sdk.h"
#include "app/game_host.h"
#include "platform/record_backend.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

// Stores that refuse every write or count what they take.
class RefusablePrefs : public platform::MemoryPrefBackend {
 public:
  explicit RefusablePrefs(bool refuse) : refuse_(refuse) {}
  bool write_batch(const std::vector<std::pair<std::string, platform::PrefValue>>& rows) override {
    if (refuse_) return false;
    ++batches;
    return MemoryPrefBackend::write_batch(rows);
  }
  std::string error() const override { return refuse_ ? "the disk is full" : ""; }
  int batches = 0;

 private:
  bool refuse_;
};

class RefusableRecords : public platform::RecordBackend {
 public:
  explicit RefusableRecords(bool refuse) : refuse_(refuse) {}
  bool append(const std::vector<platform::StoredRecord>& rows) override {
    if (refuse_) return false;
    appended += static_cast<int>(rows.size());
    return true;
  }
  std::string error() const override { return refuse_ ? "another program holds a lock" : ""; }
  int appended = 0;

 private:
  bool refuse_;
};

TEST(HostCommit, OneStoreRefusingDoesNotHoldBackTheOther) {
  engine::set_log_echo(false);
  for (const bool prefs_refuse : {true, false}) {
    SCOPED_TRACE(prefs_refuse ? "the save refuses" : "the analytics store refuses");
    const bool records_refuse = !prefs_refuse;
    auto prefs = std::make_unique<RefusablePrefs>(prefs_refuse);
    auto records = std::make_unique<RefusableRecords>(records_refuse);
    auto* prefs_seen = prefs.get();
    auto* records_seen = records.get();
    app::GameHost host(std::move(prefs), 1, {}, std::move(records));
    auto frame_writes = [&](int value) {
      host.prefs().set_int("HOST_COMMIT_PROBE", value);
      host.analytics().add_progression_event(analytics::ProgressionStatus::Start, "probe");
    };
    // A frame that saved progress leaves its records to the next one: two commits.
    frame_writes(-1);
    host.commit();
    host.commit();
    ASSERT_FALSE(host.save_error().empty());
    // The refusing store now waits before trying again; the other takes each new write at
    // once, frame after frame, and every commit says saving fails.
    for (int frame = 0; frame < 3; ++frame) {
      const int batches = prefs_seen->batches, appended = records_seen->appended;
      frame_writes(frame);
      EXPECT_FALSE(host.commit()) << "frame " << frame;
      EXPECT_FALSE(host.commit()) << "frame " << frame;
      if (prefs_refuse) {
        EXPECT_EQ(prefs_seen->batches, 0);
        EXPECT_GT(records_seen->appended, appended) << "frame " << frame;
      } else {
        EXPECT_EQ(records_seen->appended, 0);
        EXPECT_GT(prefs_seen->batches, batches) << "frame " << frame;
      }
    }
    EXPECT_FALSE(host.save_error().empty());
  }
}

}  // namespace
}  // namespace manja::prefs_test
