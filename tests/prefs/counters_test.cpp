// Stored counters stop at the ends of their range instead of wrapping round.
#include "state/counters.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/pref_backend.h"

namespace manja::prefs_test {
namespace {

TEST(Counters, SaturateAtTheEndsOfTheRange) {
  struct Case {
    int32_t start;
    int64_t delta;
    int32_t want;
  };
  for (auto c : {Case{100, 50, 150}, Case{INT_MAX - 1, 5, INT_MAX}, Case{INT_MAX, 1, INT_MAX},
                 Case{INT_MIN + 2, -10, INT_MIN}, Case{5, -6000, -5995},
                 Case{0, int64_t{INT_MAX} * 4, INT_MAX}})
    EXPECT_EQ(state::saturating_add(c.start, c.delta), c.want) << c.start << " + " << c.delta;
}

// An edited save's level 0 or below pays as the first level; real levels pay as they are.
TEST(Counters, ALevelBelowOneCountsAsTheFirst) {
  for (auto [stored, want] : {std::pair{1, 1}, {0, 1}, {-7, 1}, {INT_MIN, 1}, {2, 2}, {40, 40}})
    EXPECT_EQ(state::level_in_range(stored), want) << stored;
}

TEST(Counters, AddToPrefWritesTheSaturatedSum) {
  platform::MemoryPrefBackend backend;
  engine::Prefs prefs(backend);
  prefs.set_int("M_TOTAL_COINS", INT_MAX - 10);
  state::add_to_pref(prefs, "M_TOTAL_COINS", 60);
  EXPECT_EQ(prefs.get_int("M_TOTAL_COINS"), INT_MAX);
  state::add_to_pref(prefs, "TotalCutKites", 1);  // never written: starts from 0
  EXPECT_EQ(prefs.get_int("TotalCutKites"), 1);
}

}  // namespace
}  // namespace manja::prefs_test
