#pragma once
// One preference committed as a frame's end commits it, on the real disk through our store:
// the unit other saving figures are read against.
#include <benchmark/benchmark.h>

#include "backends/sqlite/sqlite_pref_store.h"
#include "engine/prefs.h"
#include "scratch_dir.h"

namespace manja::bench {

// One value set and durably committed; false when the commit failed (save_error() says why).
inline bool durable_write(engine::Prefs& prefs, const char* key, int value) {
  prefs.set_int(key, value);
  return prefs.commit();
}

inline void durable_pref_writes(benchmark::State& state) {
  ScratchDir dir;
  auto opened = sqlite::SqlitePrefStore::open(dir.path());
  if (!opened.store) return state.SkipWithError(opened.error.c_str());
  engine::Prefs prefs(*opened.store);
  int coins = 0;
  for (auto _ : state)
    if (!durable_write(prefs, "M_TOTAL_COINS", ++coins))
      return state.SkipWithError(prefs.save_error().c_str());
}

}  // namespace manja::bench
