// The soak: the bot plays level after level with a new skill each time, while the ad
// networks fill and fail at random, the focus drops and scenes change at random moments.
// Every level that reaches its result must agree with the store's counters, and the heap
// must stay flat. MANJA_SOAK_LEVELS sets the length (scripts/soak runs 500 under asan).
#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "../support/sanitizers.h"
#include "ads/sim/sim_control.h"
#include "app/autoplay.h"
#include "app/game_host.h"
#include "backends/headless/headless_platform.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/world.h"
#include "fight/kite_fly.h"
#include "platform/pref_backend.h"
#include "reliability_support.h"
#include "state/pref_keys.h"

#if defined(MANJA_UNDER_ASAN)
// The sanitizer's allocator keeps its own books; the compilers ship no header for them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace manja::reliability {
namespace {

size_t heap_in_use() {
#if defined(MANJA_UNDER_ASAN)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Drops the focus and changes scenes at random moments, whatever the bot is doing.
class Chaos : public engine::Script {
  MANJA_SCRIPT(Chaos)
 public:
  app::GameHost* host = nullptr;
  std::mt19937 rng{1};
  int unfocused_frames = 0;
  int focus_losses = 0;
  int scene_changes = 0;
  int in_level_changes = 0;

  void Update() override {
    std::uniform_real_distribution<double> u(0, 1);
    if (unfocused_frames > 0 && --unfocused_frames == 0) host->engine().set_focus(true);
    if (unfocused_frames == 0 && u(rng) < 1.0 / (60 * 30)) {
      host->engine().set_focus(false);
      unfocused_frames = std::uniform_int_distribution<int>(1, 180)(rng);
      ++focus_losses;
    }
    // Rarely inside a level, which abandons it; often on the way in and out.
    const bool in_level = host->engine().scenes().active_scene() == "ZP_Kite_Fly";
    if (u(rng) < (in_level ? 1.0 / (60 * 600) : 1.0 / (60 * 2))) {
      static const char* scenes[] = {"ZP_Home", "ZP_Loading", "ZP_Kite_Fly"};
      host->engine().scenes().load_scene(scenes[std::uniform_int_distribution<int>(0, 2)(rng)]);
      in_level_changes += in_level;
      ++scene_changes;
    }
  }
};

// Each network and format fills, waits and ends its shows its own way for the next level.
void shuffle_ads(ads::sim::SimControl& control, std::mt19937& rng) {
  using namespace ads::sim;
  std::uniform_real_distribution<double> u(0, 1);
  for (size_t n = 0; n < kNetworks; ++n)
    for (size_t f = 0; f < kFormats; ++f) {
      FormatSettings& s = control.settings(Network(n), Format(f));
      s.fill = std::array{0.0, 0.3, 0.7, 1.0}[rng() % 4];
      s.latency = 0.1 + 4 * u(rng);
      s.outcome = rng() % 4 == 0 ? std::nullopt : std::optional(Outcome(rng() % 3));
      s.duration = 1 + 6 * u(rng);
    }
}

struct Counters {
  int level, coins, stars, cuts;
  static Counters of(engine::Prefs& p) {
    return {p.get_int(state::kMLevelNo), p.get_int(state::kMTotalCoins),
            p.get_int(state::kMTotalStar), p.get_int(state::kTotalCutKites)};
  }
};

TEST(Soak, LevelsUnderChaosKeepTheCountersAndTheHeapFlat) {
  const char* env = std::getenv("MANJA_SOAK_LEVELS");
  const int levels = env ? std::max(1, std::atoi(env)) : 12;
  const int sample_every = std::max(1, levels / 10);
  engine::set_log_echo(false);
  TempDir dir;
  std::ostringstream err;
  auto host = app::GameHost::open({2024, (dir / "save").string()}, err);
  ASSERT_TRUE(host) << err.str();
  auto* keeper = engine::world().create("Soak_Chaos");
  keeper->set_dont_destroy_on_load(true);
  auto* chaos = keeper->add_component<Chaos>();
  chaos->host = host.get();

  for (int f = 0; f < 60; ++f) host->step();  // the home screen's first-run set-up
  std::mt19937 rng(2024);
  std::vector<size_t> heap;
  int finished = 0, won = 0, abandoned = 0;
  for (int i = 0; i < levels; ++i) {
    shuffle_ads(host->ad_networks().control(), rng);
    const float skill = std::uniform_real_distribution<float>(0, 1)(rng);
    app::AutoplayBot bot(*host, skill, rng());
    const Counters before = Counters::of(host->prefs());
    const int changes = chaos->in_level_changes;
    auto r = bot.play_level(240);
    const Counters after = Counters::of(host->prefs());
    if (chaos->in_level_changes != changes) {
      // Left mid-level: that level has no result, and what it earned stays earned.
      ++abandoned;
      EXPECT_GE(after.level, before.level);
      EXPECT_GE(after.coins, before.coins);
      EXPECT_GE(after.cuts, before.cuts);
    } else if (r) {
      SCOPED_TRACE(app::format_report(*r));
      ++finished;
      won += r->won;
      EXPECT_EQ(r->level, before.level);
      EXPECT_EQ(after.level - before.level, r->won ? 1 : 0);
      EXPECT_EQ(after.coins - before.coins, r->coins);
      EXPECT_EQ(after.stars - before.stars, r->stars);
      EXPECT_EQ(after.cuts - before.cuts, r->cuts);
    } else {
      ADD_FAILURE() << "level " << before.level << " gave no result within 240 s of play";
    }
    if ((i + 1) % sample_every == 0) heap.push_back(heap_in_use());
  }
  EXPECT_FALSE(host->prefs().failed());

  // After the first sample (caches warm), the heap may wobble but must not climb.
  ASSERT_GE(heap.size(), 2u);
  const size_t base = heap[0];
  for (size_t k = 1; k < heap.size(); ++k)
    EXPECT_LT(heap[k], base + base / 10 + (1 << 20))
        << "heap grew from " << base << " to " << heap[k] << " bytes by sample " << k;
  std::string samples;
  for (size_t h : heap) samples += std::to_string(h / 1024) + " ";
  RecordProperty("levels", levels);
  RecordProperty("finished", finished);
  RecordProperty("won", won);
  RecordProperty("abandoned", abandoned);
  RecordProperty("focus_losses", chaos->focus_losses);
  RecordProperty("scene_changes", chaos->scene_changes);
  RecordProperty("heap_kib_samples", samples);
}

// Sends the game home in the middle of the first engagement.
class MidLevelChange : public engine::Script {
  MANJA_SCRIPT(MidLevelChange)
 public:
  engine::SceneManager* scenes = nullptr;
  bool done = false;
  void Update() override {
    if (done || scenes->active_scene() != "ZP_Kite_Fly" || fight::Kite_Fly::Kite_Patch != 1) return;
    scenes->load_scene("ZP_Home");
    done = true;
  }
};

// A scene change in the middle of an engagement (a skip-level reward does one) leaves the
// bot with no result for that level, and nothing else.
TEST(Soak, BotOutlivesASceneChangeMidLevel) {
  engine::set_log_echo(false);
  app::GameHost host(std::make_unique<platform::MemoryPrefBackend>(), 8);
  auto* keeper = engine::world().create("Scene_Changer");
  keeper->set_dont_destroy_on_load(true);
  keeper->add_component<MidLevelChange>()->scenes = &host.engine().scenes();
  app::AutoplayBot bot(host, 1, 8);
  EXPECT_FALSE(bot.play_level(60).has_value());
  EXPECT_TRUE(bot.play_level(300).has_value());
}

// What the device was asked for is kept for the console; a long run nobody reads must not
// keep all of it.
TEST(Soak, DeviceRequestsNobodyReadsStayBounded) {
  headless::RequestLog log;
  const size_t lines = 5 * headless::RequestLog::kMaxLines + 3;
  for (size_t i = 0; i < lines; ++i) log.add("haptic success " + std::to_string(i));
  EXPECT_LT(log.lines().size(), 2 * headless::RequestLog::kMaxLines);
  EXPECT_GE(log.lines().size(), headless::RequestLog::kMaxLines);
  EXPECT_EQ(log.take().back(), "haptic success " + std::to_string(lines - 1));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace manja::reliability
