/*
 * Runs whole scripts through run_console and checks the exit status, both output streams and what
 * is left in the save folder. The streams stand in for standard input, output and error. One
 * temporary folder serves all runs of a test, so saved values pass from one run to the next.
 */
#include "app/console/runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../support/files.h"

namespace manja::app::console {
namespace {

class Runner : public ::testing::Test {
 protected:
  // Clears both streams first, so each check sees the latest run alone.
  int run(const std::string& script, bool strict) {
    ConsoleOptions o;
    o.seed = 7;
    o.save_dir = dir_.path().string();
    o.strict = strict;
    std::istringstream in(script);
    out_.str("");
    err_.str("");
    return run_console(o, in, out_, err_);
  }

  test_support::TempDir dir_;
  std::ostringstream out_, err_;
};

TEST_F(Runner, StrictEndsAtTheFirstErrorWithStatusOne) {
  const std::string script = "scene\nframes x\nscene\n";
  EXPECT_EQ(run(script, true), 1);
  EXPECT_EQ(out_.str(),
            "= ZP_Home\nok\nerror: frames: bad frame count 'x': expected a whole number\n");
  EXPECT_EQ(err_.str(),
            "manja console: stdin:2: frames: bad frame count 'x': expected a whole number\n");

  EXPECT_EQ(run(script, false), 0);
  EXPECT_EQ(out_.str(),
            "= ZP_Home\nok\nerror: frames: bad frame count 'x': expected a whole "
            "number\n= ZP_Home\nok\n");
}

TEST_F(Runner, QuitStopsReadingAndSavesPersist) {
  // The setpref after quit must not run; if it did, the next run would find 1 instead of 250.
  EXPECT_EQ(
      run("frames 1\nsetpref M_TOTAL_COINS int 250\nquit\nsetpref M_TOTAL_COINS int 1\n", true), 0);
  // A second run on the same folder keeps the wallet: the first-run block does not run again.
  EXPECT_EQ(run("frames 1\nexpect pref M_TOTAL_COINS == int 250\nexpect pref M_LEVEL_NO == int 1\n",
                true),
            0)
      << out_.str();
}

TEST_F(Runner, AnUnusableSaveFolderStopsTheStart) {
  // A plain file at the save path cannot serve as a folder, so the start fails before any command
  // is answered, even without strict.
  std::string file = (dir_ / "not-a-folder").string();
  std::ofstream(file) << "x";
  ConsoleOptions o;
  o.save_dir = file;
  std::istringstream in("scene\n");
  EXPECT_EQ(run_console(o, in, out_, err_), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(err_.str().find("not-a-folder"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace manja::app::console
