// The line under the game: a save that fails is told in plain words, over any service's
// passing notice, for as long as it fails; a notice shows for a while after it changes.
#include <gtest/gtest.h>

#include "app/front/frame_loop.h"

namespace manja::app {
namespace {

TEST(SaveNotice, SaysWhyInPlainWords) {
  struct Case {
    const char* why;
    const char* cause;
  };
  const Case cases[] = {
      {"cannot write to \"prefs.db\" (the disk is full)", "the disk is full"},
      {"\"prefs.db\" (another program holds a lock on it)",
       "another program is using the save file"},
      {"cannot open \"prefs.db\" (permission denied)", "the save file is read-only"},
      {"attempt to write a read-only database", "the save file is read-only"},
      {"cannot keep progress in this browser: QuotaExceededError: the disk is full",
       "this browser's storage for the game is full"},
      {"disk I/O error", "the save file cannot be written"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(save_notice(c.why),
              std::string("Cannot save your progress: ") + c.cause + ". Still trying.")
        << c.why;
}

TEST(NoticeLine, AFailingSaveOutranksANoticeWhichShowsForAWhile) {
  NoticeLine line;
  EXPECT_EQ(line.update(0, "", ""), "");
  EXPECT_EQ(line.update(1, "Copied to the clipboard", ""), "Copied to the clipboard");
  EXPECT_EQ(line.update(1 + kNoticeSeconds - 0.1, "Copied to the clipboard", ""),
            "Copied to the clipboard");
  EXPECT_EQ(line.update(1 + kNoticeSeconds, "Copied to the clipboard", ""), "");
  EXPECT_EQ(line.update(10, "No connection", "x (the disk is full)"),
            save_notice("x (the disk is full)"));
  EXPECT_EQ(line.update(11, "No connection", ""), "No connection")
      << "once saving works again, the notice still in its time shows";
}

}  // namespace
}  // namespace manja::app
