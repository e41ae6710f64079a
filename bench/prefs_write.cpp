// A preference write through our store, committed as a frame's end commits it, beside a bare
// SQLite upsert of the same row with the same durability settings, so the store's own cost is
// the difference; plus a cached read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "backends/sqlite/sqlite_pref_store.h"
#include "durable_write.h"
#include "engine/prefs.h"
#include "scratch_dir.h"

namespace {

using manja::bench::ScratchDir;

void BM_PrefWrite(benchmark::State& state) {
  manja::bench::durable_pref_writes(state);
}
BENCHMARK(BM_PrefWrite)->UseRealTime();  // the cost is the fsync, not CPU

void BM_BareSqliteUpsert(benchmark::State& state) {
  ScratchDir dir;
  sqlite3* db = nullptr;
  sqlite3_open((dir.path() / "bare.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs (key, type, value) VALUES ('M_TOTAL_COINS', 'int', ?1) "
                     "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &st, nullptr);
  int coins = 0;
  for (auto _ : state) {
    sqlite3_bind_int(st, 1, ++coins);
    if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteUpsert)->UseRealTime();

void BM_PrefCachedRead(benchmark::State& state) {
  ScratchDir dir;
  auto opened = manja::sqlite::SqlitePrefStore::open(dir.path());
  if (!opened.store) return state.SkipWithError(opened.error.c_str());
  manja::engine::Prefs prefs(*opened.store);
  prefs.set_int("M_TOTAL_COINS", 100);
  for (auto _ : state) benchmark::DoNotOptimize(prefs.get_int("M_TOTAL_COINS"));
}
BENCHMARK(BM_PrefCachedRead);

}  // namespace

BENCHMARK_MAIN();
