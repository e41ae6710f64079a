// Bad input from every side: command lines, console lines, sliders pushed past their ends
// and stored values of foreign types or outside their ranges. Each gets a clear error or
// the documented behaviour; none crashes the game or touches a save it should not.
#include <memory>
#include <sstream>

#include "../support/console_game.h"
#include "app/autoplay.h"
#include "app/console/commands.h"
#include "app/console/runner.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "platform/pref_backend.h"
#include "reliability_support.h"
#include "state/first_run.h"
#include "state/pref_keys.h"

namespace manja::reliability {
namespace {

using app::console::kMaxPrefTextBytes;

// A first console run makes a save with one key, and the snapshot then holds the bytes of every
// regular file under the temporary folder. Comparing that whole folder, not just the save, also
// catches a refused command that leaves a stray file beside it.
TEST(BadInput, CommandLinesGetAClearErrorAndLeaveTheSaveAlone) {
  TempDir dir;
  const std::string save = (dir / "save").string();
  ASSERT_EQ(run_manja({"console", "--strict", "--save-dir", save}, "setpref K int 1\n").status, 0);
  const auto before = snapshot(dir.path());
  // "SAVE" stands for the save folder.
  const std::vector<std::vector<std::string>> cases = {
      {"autoplay", "--levels", "0", "--save-dir", "SAVE"},
      {"autoplay", "--levels", "-3", "--save-dir", "SAVE"},
      {"autoplay", "--levels", "99999999999999999999", "--save-dir", "SAVE"},
      {"autoplay", "--levels", "ten", "--save-dir", "SAVE"},
      {"autoplay", "--skill", "1.5", "--save-dir", "SAVE"},
      {"autoplay", "--skill", "-inf", "--save-dir", "SAVE"},
      {"autoplay", "--seed", "0x", "--save-dir", "SAVE"},
      {"autoplay", "--save-dir", "SAVE", "--levels"},
      {"autoplay", "--save-dir", "SAVE", "--frobnicate"},
      {"autoplay", "--save-dir", "SAVE", "extra"},
      {"console", "--save-dir", "SAVE", "--script", "SAVE"},
      {"console", "--save-dir", "SAVE", "--strict=maybe"},
      {"console", "--save-dir", "SAVE/prefs.db"},
      {"--save-dir", "SAVE", "console"},
      {std::string(5000, 'x'), "--save-dir", "SAVE"},
      {"autoplay", "--save-dir", "SAVE", std::string("--\xff\xfe")},
  };
  // Each case is copied, since the loop rewrites its arguments in place.
  for (auto args : cases) {
    std::string shown;
    for (auto& a : args) {
      // Only a leading SAVE is replaced and the rest is kept, so "SAVE/prefs.db" becomes the
      // database file inside the save folder, given where a folder is wanted.
      if (a.rfind("SAVE", 0) == 0) a = save + a.substr(4);
      // Cut to 40 characters so the 5000-character argument does not flood the failure message.
      shown += a.substr(0, 40) + " ";
    }
    SCOPED_TRACE(shown);
    RunResult r = run_manja(args);
    // A process ended by a signal is reported as 128 plus the signal number, 139 for a
    // segmentation fault, so a crash cannot pass for a refusal.
    EXPECT_TRUE(r.status == 1 || r.status == 2) << r.status << "\n" << r.out << r.err;
    EXPECT_EQ(r.err.rfind("manja: ", 0), 0u) << r.err;
    EXPECT_TRUE(snapshot(dir.path()) == before) << "a refused command changed the save";
  }
}

// The real game on in-memory prefs, inside the gameplay scene, driven through its console.
class PlayingConsole : public test_support::ConsoleGame<> {
 protected:
  // Walks the game into the gameplay scene before each test. The checks are EXPECT because
  // googletest's ASSERT macros return from the function and cannot be used in a constructor. An
  // answer that starts with "error" marks a step that failed.
  PlayingConsole() : ConsoleGame(11) {
    for (const char* line :
         {"wait 1", "load ZP_Loading", "until scene ZP_Kite_Fly max 30", "wait 1"})
      EXPECT_EQ(run(line).rfind("error", 0), std::string::npos) << line;
  }
};

// One game takes all the lines in turn, so a refused line that damaged its state would also show
// in the lines after it.
TEST_F(PlayingConsole, ValuesOutOfRangeAreRefusedAndTheGameGoesOn) {
  // Many values sit just past a limit: 2147483648 is one more than a 32-bit int holds, 1e39 is
  // above the largest float (about 3.4e38), the long string is one byte over kMaxPrefTextBytes,
  // and 30 February does not exist. Others, such as 2147483647 frames, are well-formed numbers and
  // have to be refused for their size alone.
  const std::string lines[] = {
      "frames -1",
      "frames 99999999999",
      "frames 1e3",
      "wait nan",
      "wait -1",
      "wait 1e300",
      // Bounded: these used to be taken and hang the run for days.
      "wait 3e38",
      "frames 2147483647",
      "until scene ZP_Home max 3e38",
      "setpref K string " + std::string(kMaxPrefTextBytes + 1, 'x'),
      "until scene ZP_Home max -1",
      "until scene ZP_Home max inf",
      "setpref K int 2147483648",
      "setpref K int 1.5",
      "setpref K float nan",
      "setpref K float 1e39",
      "setpref K bool 1",
      // The game's own keys take only their own type.
      "setpref M_LEVEL_NO float 3",
      "setpref ACCEPT_DAY int 5",
      "setpref Set_Volume_Value string loud",
      "obj Opponent[99999999999999999999999]",
      "obj Opponent[-1]",
      "obj Player//StartPOS",
      "slide KiteFly_Slider nan",
      "slide KiteFly_Slider inf",
      "axis Horizontal 1.0001",
      "axis Vertical -nan",
      "move Player 1 2 inf",
      "clock 2024-02-30T00:00:00",
      "clock 2024-13-01T25:61:61",
      "clock 0439-03-02T10:00:00",
      "clock 9999-12-31T23:59:59",
      "focus 2",
      "call Kite_Fly.",
      "expect count Opponent in 5..1",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line.substr(0, 60));
    // rfind with position 0 tests the prefix only: 0 means the answer starts with "error: ".
    EXPECT_EQ(run(line).rfind("error: ", 0), 0u);
    // Asking for the scene after each refusal shows that the console still answers and that the
    // game was not thrown out of play.
    EXPECT_EQ(run("scene"), "= ZP_Kite_Fly\nok\n");
  }
}

// Bytes that would drive a terminal come back escaped, wherever they were echoed from.
TEST(BadInput, ControlBytesInAnswersAndMessagesAreEscaped) {
  // Both sequences begin with the byte 0x1b, which is the one the checks below search for.
  const std::string esc = "\x1b[2J\x1b]0;owned\x07";
  TempDir dir;
  RunResult console = run_manja({"console", "--save-dir", (dir / "save").string()},
                                "frames " + esc + "\nload " + esc + "\nquit\n");
  RunResult cli = run_manja({"autoplay", "--levels", esc});
  RunResult unknown = run_manja({esc});
  RunResult size = run_manja({"console", "--size", esc});
  // Folder names from outside: the screenshot folder, a save folder in a refusal.
  RunResult shots = run_manja({"play", "--screenshot-dir", (dir / ("shots" + esc)).string(),
                               "--frames", "1", "--save-dir", (dir / "save").string()});
  // A plain file given as the save folder forces a refusal that has to name the path, control
  // bytes included.
  write_bytes(dir / ("file" + esc), "x");
  RunResult save = run_manja({"console", "--save-dir", (dir / ("file" + esc)).string()}, "");
  // The raw byte must be absent and its four-character spelling \x1b present. The second check
  // fails if a message merely drops the bytes, or never echoes the input at all.
  for (const RunResult* r : {&console, &cli, &unknown, &size, &shots, &save}) {
    EXPECT_EQ((r->out + r->err).find('\x1b'), std::string::npos) << r->out << r->err;
    EXPECT_NE((r->out + r->err).find("\\x1b"), std::string::npos) << r->out << r->err;
  }
}

// Each refusal says what happened, to which file and what to do, and leaves nothing behind.
TEST(BadInput, RefusalsSayWhatToDoAndMakeNothing) {
  // Status and wording are checked together: each entry in says must occur somewhere in the error
  // output, in any order.
  TempDir dir;
  struct Refused {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> says;
  };
  // Noted before any command runs, so a machine that already has a /prefs.db does not fail the
  // last check.
  const bool root_has_no_save = !fs::exists("/prefs.db");
  const Refused cases[] = {
      {{"play", "--screenshot-dir", "", "--frames", "1"}, 2, {"--screenshot-dir needs a folder"}},
      {{"console", "--save-dir", "/"}, 1, {"\"/\" is no place for saves", "Start with --save-dir"}},
      {{"autoplay", "--save-dir", "//", "--levels", "1"}, 1, {"no place for saves"}},
      {{"analytics", "--save-dir", (dir / "missing" / "deep").string()},
       1,
       {"does not exist", "nothing was made", "play once with this --save-dir"}},
      {{"console", "--save-dir", ""}, 1, {"--save-dir needs a folder"}},
  };
  for (const Refused& c : cases) {
    // Reads three arguments, so every case in the table needs at least three.
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " '" + c.args[2] + "'");
    const RunResult r = run_manja(c.args, "");
    EXPECT_EQ(r.status, c.status) << r.err;
    for (const std::string& words : c.says)
      EXPECT_NE(r.err.find(words), std::string::npos) << r.err;
  }
  // The path asked for was missing/deep, so this also proves that the parent folder was not made
  // on the way.
  EXPECT_FALSE(fs::exists(dir / "missing"));
  if (root_has_no_save) {
    EXPECT_FALSE(fs::exists("/prefs.db"));
  }
}

// A line far longer than any script needs is refused whole, never held or run.
TEST(BadInput, AnOverlongConsoleLineIsSkippedWithAnError) {
  // The long line is 64 << 20 = 67108864 characters plus its command, about a thousand times the
  // 65536-byte limit. The two short lines after it show where reading picks up again.
  TempDir dir;
  std::istringstream in("setpref K string " + std::string(64 << 20, 'x') +
                        "\nsetpref K int 3\npref K\n");
  std::ostringstream out, err;
  app::console::ConsoleOptions o;
  o.save_dir = (dir / "save").string();
  // The console runs inside the test process on string streams. Without the strict option, a
  // refused line still ends in status 0.
  EXPECT_EQ(app::console::run_console(o, in, out, err), 0) << err.str();
  // The exact text matters: one error for the whole long line, then the answers to the two short
  // ones. Had the rest of the long line been taken as further commands, more errors would appear
  // here.
  EXPECT_EQ(out.str(), "error: line longer than 65536 bytes: skipped\nok\n= int 3\nok\n");
}

// The ends are not written down here: a push of 1e9 either way finds them, and the answers are
// kept as text to compare with later ones.
TEST_F(PlayingConsole, SlidersPushedPastTheirEndsStopAtThem) {
  ASSERT_EQ(run("slide KiteFly_Slider 1e9"), "ok\n");
  const std::string high = run("prop KiteFly_Slider value");
  ASSERT_EQ(run("slide KiteFly_Slider -1e9"), "ok\n");
  const std::string low = run("prop KiteFly_Slider value");
  // Without this, a slider that ignored every push would pass the comparisons below.
  EXPECT_NE(high, low);
  // 3.4e38 is just under the largest float, so arithmetic that scales it up would overflow to
  // infinity.
  for (const char* value : {"1e30", "3.4e38"}) {
    run(std::string("slide KiteFly_Slider ") + value);
    EXPECT_EQ(run("prop KiteFly_Slider value"), high) << value;
  }
  run("slide KiteFly_Slider -3.4e38");
  EXPECT_EQ(run("prop KiteFly_Slider value"), low);
  // Lets the game run on with the slider at its end, so trouble that shows only in later frames is
  // caught too.
  run("frames 30");
  EXPECT_EQ(run("scene"), "= ZP_Kite_Fly\nok\n");
}

// A save set up as the first run leaves it, with one value then changed as another program
// (or an older build) might have.
std::unique_ptr<platform::MemoryPrefBackend> save_with(const std::string& key,
                                                       const platform::PrefValue& value) {
  auto backend = std::make_unique<platform::MemoryPrefBackend>();
  {
    // The inner scope ends Prefs before the backend is written directly, so the changed value goes
    // in after the first run's work is over.
    engine::Prefs prefs(*backend);
    state::run_first_run_block(prefs);
  }
  // Written past engine::Prefs, so the value keeps the type the case gives it, even a string under
  // a key that normally holds a number.
  backend->write(key, value);
  return backend;
}

// Each case changes one key in an otherwise normal save, so a failure points at that value.
TEST(BadInput, ForeignOrOutOfRangeStoredValuesStillPlayALevel) {
  using platform::PrefValue;
  const std::pair<const char*, PrefValue> cases[] = {
      {state::kSelectedKite, PrefValue::of_int(999)},
      {state::kSelectedKite, PrefValue::of_int(-7)},
      {state::kSelectedKite, PrefValue::of_string("kite")},
      {state::kSelectedReel, PrefValue::of_int(0)},
      {state::kSelectedReel, PrefValue::of_int(1000)},
      {state::kSelectedWeather, PrefValue::of_int(0)},
      {state::kSelectedWeather, PrefValue::of_float(2.5f)},
      {state::kSelectedEnvironment, PrefValue::of_int(-1)},
      {state::kSelectedSkyId, PrefValue::of_int(99)},
      {state::kMLevelNo, PrefValue::of_int(0)},
      {state::kMLevelNo, PrefValue::of_int(-40)},
      {state::kMLevelNo, PrefValue::of_int(100000)},
      {state::kMTotalCoins, PrefValue::of_int(-500)},
      {state::kSetVolumeValue, PrefValue::of_float(std::nanf(""))},
      {state::kSetVolumeValue, PrefValue::of_float(-4)},
      {state::kSetVolumeValue, PrefValue::of_string("loud")},
      {state::kSelectedMode, PrefValue::of_int(77)},
      {state::kChkLvlCount, PrefValue::of_int(-1)},
      {state::kGameVibration, PrefValue::of_int(12)},
  };
  engine::set_log_echo(false);
  for (const auto& [key, value] : cases) {
    // The text is built from the member that matches the stored type, so 2.5f shows as 2.500000.
    SCOPED_TRACE(std::string(key) + " = " +
                 (value.type == platform::PrefType::String  ? value.s
                  : value.type == platform::PrefType::Float ? std::to_string(value.f)
                                                            : std::to_string(value.i)));
    // A new host for each case keeps one bad value from reaching the next.
    app::GameHost host(save_with(key, value), 5);
    app::AutoplayBot bot(host, 1, 5);
    auto report = bot.play_level(300);
    // Any finished level counts, won or lost. ASSERT leaves the test at the first failing case, so
    // later ones are then not tried.
    ASSERT_TRUE(report.has_value()) << "no result within 300 s of play";
  }
}

}  // namespace
}  // namespace manja::reliability
