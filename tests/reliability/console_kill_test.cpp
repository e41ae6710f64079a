// The console killed at random moments while it writes: every write it had answered "ok"
// is in the save when the game starts again, and the save never has to be moved aside.
#include <chrono>
#include <random>
#include <thread>

#include "backends/sqlite/sqlite_pref_store.h"
#include "engine/prefs.h"
#include "reliability_support.h"

namespace manja::reliability {
namespace {

TEST(ConsoleKill, EveryAnsweredWriteSurvivesSigkill) {
  TempDir dir;
  const std::string save = (dir / "save").string();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> delay_ms(0, 250);
  int answered = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ConsoleProcess game({"--seed", std::to_string(round), "--save-dir", save});
    // Writes and frames interleaved, sent ahead so the kill lands anywhere among them.
    const int lines = 400;
    for (int i = 0; i < lines; ++i)
      game.send(i % 3 ? "setpref R" + std::to_string(round) + "_" + std::to_string(i) + " int " +
                            std::to_string(i)
                      : "frames 2");
    std::vector<int> ok;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms(rng));
    for (int i = 0; i < lines && std::chrono::steady_clock::now() < until; ++i) {
      std::string a = game.answer();
      ASSERT_FALSE(a.empty()) << "the console ended early";
      ASSERT_EQ(a, "ok\n");
      if (i % 3) ok.push_back(i);
    }
    game.kill_now();

    auto opened = sqlite::SqlitePrefStore::open(save);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.notices, std::vector<std::string>{});
    engine::Prefs prefs(*opened.store);
    for (int i : ok)
      ASSERT_EQ(prefs.get_int("R" + std::to_string(round) + "_" + std::to_string(i), -1), i);
    answered += static_cast<int>(ok.size());
  }
  EXPECT_GT(answered, 0) << "no write was ever answered before a kill";
  RecordProperty("answered_writes_checked", answered);
}

}  // namespace
}  // namespace manja::reliability
