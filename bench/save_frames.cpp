// Saving as a played level saves, on the real disk: a level played by the bot through a game
// opened on an on-disk save folder. Reported per level: durable commits of each store (one
// sync each), the most of them in any one frame, and the frame that ends the level beside a
// single durable write of the same store (as bench_prefs_write's BM_PrefWrite makes one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "backends/sqlite/sqlite_pref_store.h"
#include "durable_write.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "fight/play_area.h"
#include "platform/pref_backend.h"
#include "scratch_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

using manja::bench::ScratchDir;

// Stands in for the renderer to mark each frame: the time from one render to the next is
// one whole frame, its commit included; and the commits each store made in it.
class FrameWatch final : public manja::engine::Renderer {
 public:
  explicit FrameWatch(manja::app::GameHost& host) : host_(host) {}
  void render(manja::engine::World&) override {
    const auto now = Clock::now();
    const long long prefs = host_.prefs().commits(), records = host_.analytics().commits();
    if (started_) {
      const double frame = std::chrono::duration<double>(now - last_).count();
      slowest = std::max(slowest, frame);
      // Of the gameplay scene's frames after the result sequence began, the one that wrote
      // the most values (coins, stars, level, counters) ends the level.
      const long long values = host_.prefs().values_committed() - last_values_;
      if (last_in_level_ && manja::fight::PlayArea::IS_Comp_Fail && values > most_values)
        most_values = values, level_end = frame;
      most_prefs = std::max(most_prefs, prefs - last_prefs_);
      most_records = std::max(most_records, records - last_records_);
    }
    started_ = true;
    last_in_level_ = host_.engine().scenes().active_scene() == "ZP_Kite_Fly";
    last_ = now, last_prefs_ = prefs, last_records_ = records;
    last_values_ = host_.prefs().values_committed();
  }
  double slowest = 0, level_end = 0;
  long long most_prefs = 0, most_records = 0;

 private:
  manja::app::GameHost& host_;
  bool started_ = false, last_in_level_ = false;
  long long last_values_ = 0, most_values = 0;
  Clock::time_point last_;
  long long last_prefs_ = 0, last_records_ = 0;
};

// One level played by the bot on `host` under `watch`, the iteration's time; false, having
// told the benchmark why, when it gave no result or saving failed. `watch` is let go either way.
bool timed_level(manja::app::GameHost& host, FrameWatch& watch, benchmark::State& state) {
  host.engine().set_renderer(&watch);
  manja::app::AutoplayBot bot(host, 1, 1);
  const auto t0 = Clock::now();
  bool played = false;
  try {
    played = bot.play_level().has_value();
    if (!played) state.SkipWithError("no result");
  } catch (const manja::app::SaveFailed& e) {
    state.SkipWithError(e.what());
  }
  host.engine().set_renderer(nullptr);
  if (played) state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  return played;
}

void BM_LevelOnDisk(benchmark::State& state) {
  manja::engine::set_log_echo(false);
  double slowest = 0;
  std::vector<double> level_end, single, ratio;
  long long prefs = 0, records = 0, most_prefs = 0, most_records = 0, levels = 0;
  for (auto _ : state) {
    ScratchDir dir;
    std::ostringstream err;
    auto host = manja::app::GameHost::open({1, (dir.path() / "save").string()}, err);
    if (!host) return state.SkipWithError(err.str().c_str());
    FrameWatch watch(*host);
    const long long p0 = host->prefs().commits(), r0 = host->analytics().commits();
    if (!timed_level(*host, watch, state)) return;
    prefs += host->prefs().commits() - p0;
    records += host->analytics().commits() - r0;
    slowest = std::max(slowest, watch.slowest);
    level_end.push_back(watch.level_end);
    // The unit, on the same store and disk at the same moment: one value, durably committed.
    std::vector<double> singles;
    for (int i = 0; i < 9; ++i) {
      const auto w0 = Clock::now();
      if (!manja::bench::durable_write(host->prefs(), "BENCH_PROBE", i))
        return state.SkipWithError(host->prefs().save_error().c_str());
      singles.push_back(std::chrono::duration<double>(Clock::now() - w0).count());
    }
    std::sort(singles.begin(), singles.end());
    single.push_back(singles[singles.size() / 2]);
    ratio.push_back(watch.level_end / singles[singles.size() / 2]);
    most_prefs = std::max(most_prefs, watch.most_prefs);
    most_records = std::max(most_records, watch.most_records);
    ++levels;
  }
  state.counters["prefs_syncs_per_level"] = static_cast<double>(prefs) / levels;
  state.counters["analytics_syncs_per_level"] = static_cast<double>(records) / levels;
  state.counters["most_prefs_syncs_in_a_frame"] = static_cast<double>(most_prefs);
  state.counters["most_analytics_syncs_in_a_frame"] = static_cast<double>(most_records);
  // Any frame (a scene being built is the slowest), and the frame that ends the level, with
  // its coins, stars, level and records (the median and the worst of the iterations).
  state.counters["slowest_frame_ms"] = slowest * 1e3;
  std::sort(level_end.begin(), level_end.end());
  state.counters["level_end_frame_ms_median"] = level_end[level_end.size() / 2] * 1e3;
  state.counters["level_end_frame_ms_worst"] = level_end.back() * 1e3;
  std::sort(single.begin(), single.end());
  std::sort(ratio.begin(), ratio.end());
  state.counters["single_write_ms_median"] = single[single.size() / 2] * 1e3;
  state.counters["level_end_per_single_write_median"] = ratio[ratio.size() / 2];
}
BENCHMARK(BM_LevelOnDisk)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The same level on in-memory stores: what the frames cost without any sync.
void BM_LevelInMemory(benchmark::State& state) {
  manja::engine::set_log_echo(false);
  std::vector<double> level_end;
  for (auto _ : state) {
    manja::app::GameHost host(std::make_unique<manja::platform::MemoryPrefBackend>(), 1);
    FrameWatch watch(host);
    if (!timed_level(host, watch, state)) return;
    level_end.push_back(watch.level_end);
  }
  std::sort(level_end.begin(), level_end.end());
  state.counters["level_end_frame_ms_median"] = level_end[level_end.size() / 2] * 1e3;
}
BENCHMARK(BM_LevelInMemory)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
