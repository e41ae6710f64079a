/*
 * Checks how console commands move game time, which runs in fixed steps of 1/60 s. The tests
 * compare frame counts and the waiting time that until reports. Scripted events are placed in
 * chosen frames by a Timeline, whose own count starts when it wakes, not when the game does.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"
#include "engine/log.h"

namespace manja::app::console::testing {
namespace {

using Time = ConsoleTest;

TEST_F(Time, FramesAndWaitRunWholeFixedSteps) {
  // A wait rounds up to whole frames: 0.01 s is 0.6 of a frame and runs 1, and 0.0167 s is 1.002
  // frames and runs 2.
  const std::pair<const char*, uint64_t> cases[] = {
      {"frames 3", 3}, {"frames 0", 0}, {"wait 0.1", 6},  {"wait 0.5", 30},
      {"wait 1", 60},  {"wait 0", 0},   {"wait 0.01", 1}, {"wait 0.0167", 2},
  };
  for (const auto& [line, frames] : cases) {
    uint64_t before = frame_count();
    EXPECT_EQ(run(line), "ok\n") << line;
    EXPECT_EQ(frame_count() - before, frames) << line;
  }
  // The cases share one game, so their frames add up: 3 + 6 + 30 + 60 + 1 + 2 = 102.
  EXPECT_NEAR(host_.engine().time().unscaled_time, 102.0 / 60, 1e-6);
}

TEST_F(Time, NothingAdvancesOutsideFramesWaitAndUntil) {
  for (const char* line : {"scene", "pref X", "setpref X int 1", "count Canvas", "log",
                           "load ZP_Loading", "obj Canvas"})
    run(line);
  EXPECT_EQ(frame_count(), 0u);
  EXPECT_EQ(run("scene"), "= ZP_Home\nok\n");  // a load waits for the next frame
}

TEST_F(Time, UntilAnswersHowLongItWaited) {
  auto* dialog = add("Dialog");
  auto* doomed = add("Doomed");
  // Each until starts where the last one stopped. Hidden is met in frame 3, after 3/60 = 0.05 s,
  // and the log line in frame 5, two frames later. A condition that already holds runs no frame.
  timeline().at = {
      {3, [&] { dialog->set_active(false); }},
      {5, [&] { engine::debug_log("Patch Enter: 1"); }},
      {7, [&] { add("Late"); }},
      {9, [&] { world().destroy(doomed); }},
      {12, [&] { dialog->set_active(true); }},
  };
  expect_answers({
      {"until shown Dialog", "= after 0\nok\n"},
      {"until hidden Dialog", "= after 0.05\nok\n"},
      {"until log \"Patch Enter\"", "= after 0.033333335\nok\n"},
      {"until exists Late", "= after 0.033333335\nok\n"},
      {"until gone Doomed max 1", "= after 0.033333335\nok\n"},
      {"until shown Dialog", "= after 0.05\nok\n"},
      {"until exists Late", "= after 0\nok\n"},
  });
  EXPECT_EQ(frame_count(), 12u);
}

TEST_F(Time, UntilSceneWaitsForTheLoadToTakeEffect) {
  expect_answers({
      {"until scene ZP_Home", "= after 0\nok\n"},
      {"load ZP_Loading", "ok\n"},
      {"until scene ZP_Loading", "= after 0.016666668\nok\n"},
      {"scene", "= ZP_Loading\nok\n"},
  });
}

TEST_F(Time, UntilTimesOutAfterItsLimitWithTheFramesRun) {
  add("Stays");
  // 0.5 s is 30 frames, and a limit of 0 checks without running one. With no max, the limit is 30
  // s, or 1800 frames.
  expect_answers({
      {"until gone Stays max 0.5",
       "error: until: timed out after 0.5 s waiting for Stays to be gone\n"},
      {"until hidden Missing max 0",
       "error: until: timed out after 0 s waiting for Missing to be hidden\n"},
  });
  EXPECT_EQ(frame_count(), 30u);
  run("until exists Never");
  EXPECT_EQ(frame_count(), 30u + 30 * 60);
}

TEST_F(Time, UntilLogIgnoresLinesWrittenBeforeItStarted) {
  engine::debug_log("Call_ Show Banner");
  EXPECT_EQ(run("until log Banner max 0.1"),
            "error: until: timed out after 0.1 s waiting for a log line containing \"Banner\"\n");
  // This Timeline is created only now, so the frames spent on the timeout above do not count
  // towards its frame 2.
  timeline().at = {{2, [] { engine::debug_log("Interstitial ad loaded."); }}};
  // Unquoted words are the text; the limit comes last.
  EXPECT_EQ(run("until log ad loaded. max 1"), "= after 0.033333335\nok\n");
  // Waiting does not consume the log.
  EXPECT_EQ(run("log"), "= Call_ Show Banner\n= Interstitial ad loaded.\nok\n");
}

}  // namespace
}  // namespace manja::app::console::testing
