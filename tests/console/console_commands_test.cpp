/*
 * Sends text lines to the console of a running game and compares the whole answer: data lines that
 * begin with "= " and end with "ok", or an "error: " line. Tables given to expect_answers run in
 * order on one game, so earlier lines set up later ones. Where the answer is not enough, Probe and
 * DeviceWatch sit in the world as scripts and record what a command did to the game.
 * RefusingBackend replaces the pref store to make a write fail.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"

namespace manja::app::console::testing {
namespace {

using Answers = ConsoleTest;

// Each pref line reads back what the setpref before it stored, so the order of the table matters.
// A blank or comment-only line answers nothing at all, not even ok. A key without a value answers
// none, which keeps it apart from a stored empty string. The Day value holds a real newline once
// read, and the answer escapes it again so that it stays on one data line.
TEST_F(Answers, QueriesAndWritesAnswerInTheProtocolFormat) {
  world().create("Kite Flyer");
  expect_answers({
      {"scene", "= ZP_Home\nok\n"},
      {"   # a comment answers nothing", ""},
      {"", ""},
      {"pref NEVER_WRITTEN", "= none\nok\n"},
      {"setpref Vol float 0.7", "ok\n"},
      {"pref Vol", "= float 0.7\nok\n"},
      {"setpref Coins int -5  # trailing comment", "ok\n"},
      {"pref Coins", "= int -5\nok\n"},
      {R"(setpref Day string "Mon \"day\"\n")", "ok\n"},
      {"pref Day", "= string \"Mon \\\"day\\\"\\n\"\nok\n"},
      {"setpref Empty string \"\"", "ok\n"},
      {"pref Empty", "= string \"\"\nok\n"},
      {"count \"Kite Flyer\"", "= 1\nok\n"},
      {"count Nobody", "= 0\nok\n"},
      {"frames 0", "ok\n"},
  });
}

// No Kite Flyer exists in this test, so the move line also shows that a missing Z is reported
// before the object is looked up. In the same way shot.jpg is refused for its ending although
// drawing is not running either. The unclosed string has no command name in its error, unlike the
// argument errors around it.
TEST_F(Answers, MalformedLinesSayWhatWasWrongAndWhatWasExpected) {
  expect_answers({
      {"frames", "error: frames: missing argument: expected frames N\n"},
      {"frames 1 2", "error: frames: unexpected '2': expected frames N\n"},
      {"frames ten", "error: frames: bad frame count 'ten': expected a whole number\n"},
      {"frames -1", "error: frames: bad frame count '-1': expected 0 to 1000000\n"},
      {"frames 1000001", "error: frames: bad frame count '1000001': expected 0 to 1000000\n"},
      {"wait -0.5", "error: wait: bad wait '-0.5': expected 0 or more seconds\n"},
      {"wait nan", "error: wait: bad wait 'nan': expected a finite number\n"},
      {"scene now", "error: scene: unexpected 'now': expected scene\n"},
      {"setpref K bool 1", "error: setpref: bad type 'bool': expected int|float|string\n"},
      {"setpref K int 1.5", "error: setpref: bad int value '1.5': expected a whole number\n"},
      {"setpref K int 99999999999",
       "error: setpref: int value '99999999999' is out of range: expected a 32-bit integer\n"},
      {"setpref K string",
       "error: setpref: missing argument: expected setpref KEY "
       "int|float|string VALUE\n"},
      {"load ZP_Nowhere", "error: load: no scene named 'ZP_Nowhere'\n"},
      {"until scene ZP_Nowhere", "error: until: no scene named 'ZP_Nowhere'\n"},
      {"until soon X",
       "error: until: bad condition 'soon': expected "
       "scene|shown|hidden|exists|gone|log\n"},
      {"until shown A B", "error: until: unexpected 'B': expected until shown OBJ [max S]\n"},
      {"until shown A max -1", "error: until: bad max '-1': expected 0 or more seconds\n"},
      {"focus 2", "error: focus: bad focus '2': expected 0 or 1\n"},
      {"pause yes", "error: pause: bad pause 'yes': expected 0 or 1\n"},
      {"net maybe", "error: net: bad state 'maybe': expected online|offline\n"},
      {"clock 2026-02-30T10:00:00",
       "error: clock: bad time '2026-02-30T10:00:00': expected "
       "a real date as YYYY-MM-DDTHH:MM:SS\n"},
      {"axis Sideways 0", "error: axis: bad axis 'Sideways': expected Horizontal|Vertical\n"},
      {"axis Vertical 1.5", "error: axis: axis value 1.5 is out of range: expected -1..1\n"},
      {"key front", "error: key: bad key 'front': expected back\n"},
      {"obj Nobody", "error: obj: no object 'Nobody': nothing named Nobody\n"},
      {"obj A//B",
       "error: obj: bad object path 'A//B': expected NAME or NAME[i] in every "
       "segment of A/B\n"},
      {"move \"Kite Flyer\" 1 2", "error: move: missing argument: expected move OBJ X Y Z\n"},
      {"call NoDot", "error: call: bad target 'NoDot': expected Class.Operation\n"},
      {"call Nobody.Op", "error: call: no live Nobody in the scene\n"},
      {"pref \"unclosed",
       "error: unterminated string starting at column 6: expected a "
       "closing \"\n"},
      {"ad sixth banner fill=0",
       "error: ad: bad network 'sixth': expected primary, second, third, fourth or fifth\n"},
      {"screenshot shot.png", "error: screenshot: needs --render (drawing did not start)\n"},
      {"screenshot shot.jpg", "error: screenshot: the file must end in .png: shot.jpg\n"},
      // The NUL used to cut the name short and write "shots/a".
      {R"(screenshot "shots/a\u0000b.png")",
       "error: screenshot: the file name holds a control character: \"shots/a\\u0000b.png\"\n"},
  });
}

TEST_F(Answers, AnUnknownCommandListsTheKnownOnes) {
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // answer begins with this text. Just the first three names and the last are pinned; commands may
  // be added between them without touching the test.
  std::string answer = run("jump 3");
  EXPECT_EQ(answer.rfind("error: unknown command 'jump': expected one of frames, wait, until,", 0),
            0u)
      << answer;
  EXPECT_NE(answer.find(", quit\n"), std::string::npos) << answer;
}

TEST_F(Answers, QuitEndsTheRun) {
  // The test calls execute itself because it needs the Outcome as well as the text. The text is
  // compared before the second call, since both calls share this stream.
  std::ostringstream out;
  EXPECT_EQ(console_.execute("quit", out), Outcome::Quit);
  EXPECT_EQ(out.str(), "ok\n");
  EXPECT_EQ(console_.execute("quit now", out), Outcome::Error);
}

// A message with a newline becomes two data lines, so each line of the answer keeps its "= " mark.
// Reading moves the starting point forward, and the second log therefore has only ok to say.
TEST_F(Answers, LogReturnsLinesSinceTheLastLog) {
  engine::debug_log("Patch Enter");
  engine::debug_log_warning("two\nlines");
  EXPECT_EQ(run("log"), "= Patch Enter\n= two\n= lines\nok\n");
  EXPECT_EQ(run("log"), "ok\n");
}

TEST_F(Answers, RequestsReturnDeviceRequestsSinceTheLastCall) {
  // The requests go straight to the device, as game code would make them, and the console lists
  // them in the order they were made. Listing consumes them, as with log.
  engine::platform().device().open_url("https://example.com/app");
  engine::platform().device().vibrate();
  EXPECT_EQ(run("requests"), "= open https://example.com/app\n= vibrate\nok\n");
  EXPECT_EQ(run("requests"), "ok\n");
}

// Expectations compare the first data line of a query.
TEST_F(Answers, ExpectComparesAQueryAnswer) {
  run("setpref C int 100");
  run("setpref Day string Monday");
  world().create("Opponent");
  world().create("Opponent");
  // The query answers "int 100", so == and != need the type word, while in compares the number
  // alone. Both ends belong to the range, as 100..100 shows, and ends may be negative or
  // fractional. The ~ operator looks for a part of the answer: Mon is found in string "Monday".
  const char* pass[] = {
      "expect pref C == int 100",
      "expect pref C != int 99",
      "expect pref C in 50..150",
      "expect pref C in 100..100",
      "expect pref Day == string \"Monday\"",
      "expect pref Day ~ Mon",
      "expect pref Nope == none",
      "expect count Opponent == 2",
      "expect count Opponent in -1..2.5",
      "expect scene == ZP_Home",
      "expect scene == \"ZP_Home\"",
      "expect scene ~ Home",
      "expect scene != ZP_Loading",
  };
  for (const char* line : pass) EXPECT_EQ(run(line), "ok\n") << line;

  // A failed comparison quotes the actual answer with its inner quotes escaped. When the query
  // itself fails, its own message follows the expect prefix in place of a comparison.
  expect_answers({
      {"expect pref C == int 99", "error: expect: pref C is \"int 100\", expected == int 99\n"},
      {"expect pref C != int 100", "error: expect: pref C is \"int 100\", expected != int 100\n"},
      {"expect pref C in 101..200", "error: expect: pref C is \"int 100\", expected in 101..200\n"},
      {"expect scene ~ Loading", "error: expect: scene is \"ZP_Home\", expected ~ Loading\n"},
      {"expect pref Day in 0..1",
       "error: expect: pref Day is \"string \\\"Monday\\\"\", which is not a number\n"},
      {"expect pref C in 1-2", "error: expect: bad range '1-2': expected LO..HI\n"},
      {"expect pref C in 1..2 3", "error: expect: unexpected '3': expected in LO..HI\n"},
      {"expect pref C",
       "error: expect: missing operator: expected expect QUERY ==|!=|~ VALUE or expect "
       "QUERY in LO..HI\n"},
      {"expect == 3",
       "error: expect: missing query: expected expect QUERY ==|!=|~ VALUE or expect QUERY "
       "in LO..HI\n"},
      {"expect pref C ==",
       "error: expect: missing value after '==': expected expect QUERY ==|!=|~ VALUE or "
       "expect QUERY in LO..HI\n"},
      {"expect frames 1 == 2",
       "error: expect: 'frames' is not a query: expected pref, prop, count or scene\n"},
      {"expect prop Nobody text == x", "error: expect: no object 'Nobody': nothing named Nobody\n"},
      {"expect pref == int 1", "error: expect: missing argument: expected pref KEY\n"},
  });
}

// Counts the calls that reach it, so a test can tell which instance ran an operation and with what
// argument.
class Probe : public engine::Script {
  MANJA_SCRIPT(Probe)
 public:
  int pings = 0;
  int total = 0;
  void Ping() { ++pings; }
  void Add(int n) { total += n; }
  const engine::OpTable& ops() const override {
    // The table is built on the first call and shared by all instances, which works because it
    // holds member pointers and no object. Its names are what call accepts after the dot.
    static const engine::OpTable table = [] {
      engine::OpTable t;
      t.add("Ping", &Probe::Ping).add("Add", &Probe::Add);
      return t;
    }();
    return table;
  }
};

TEST_F(Answers, CallRunsAnOperationOnTheLiveInstance) {
  // The hidden Probe is created first, so a search that simply took the first instance would run
  // the operation on the wrong one.
  auto* hidden = world().create("Hidden");
  hidden->add_component<Probe>();
  hidden->set_active(false);
  auto* live = world().create("Live")->add_component<Probe>();

  expect_answers({
      {"call Probe.Ping", "ok\n"},
      {"call Probe.Add 5", "ok\n"},
      {"call Probe.Add -2", "ok\n"},
      {"call Probe.Add x", "error: call: bad argument 'x' for Probe.Add\n"},
      {"call Probe.Nope",
       "error: call: Probe has no operation Nope (it has: "
       "Add, Ping)\n"},
  });
  EXPECT_EQ(live->pings, 1);
  // 5 and -2 make 3; the rejected argument x must leave the total alone.
  EXPECT_EQ(live->total, 3);
  EXPECT_EQ(hidden->get_component<Probe>()->pings, 0);
}

// Keeps device events in the order the game notices them. Focus and pause arrive as callbacks, but
// the back key is polled in Update and needs a frame to be seen.
struct DeviceWatch : engine::Script {
  MANJA_SCRIPT(DeviceWatch)
 public:
  std::vector<std::string> seen;
  void Update() override {
    if (engine::input().back_key_down()) seen.push_back("back");
  }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST_F(Answers, DeviceStateReachesTheGame) {
  auto* watch = world().create("Watch")->add_component<DeviceWatch>();
  expect_answers({
      {"focus 0", "ok\n"},
      {"pause 1", "ok\n"},
      {"key back", "ok\n"},
      {"axis Horizontal -0.5", "ok\n"},
      {"net offline", "ok\n"},
      {"clock 2026-03-02T09:30:00", "ok\n"},
      {"frames 2", "ok\n"},
  });
  // Two frames ran after key back, yet it appears once: the key counts as down for a single frame.
  // It is also seen after pause 1, so frames still reach Update.
  EXPECT_EQ(watch->seen, (std::vector<std::string>{"blur", "pause", "back"}));
  EXPECT_FLOAT_EQ(engine::input().get_axis("Horizontal"), -0.5f);
  auto& device = engine::platform();
  EXPECT_EQ(device.network().reachability(), platform::Reachability::NotReachable);
  run("net online");
  EXPECT_NE(device.network().reachability(), platform::Reachability::NotReachable);

  // The set clock runs on with frame time: 60 more frames are one second.
  auto before = device.clock().now();
  run("frames 60");
  auto after = device.clock().now();
  // The two frames already run add about 0.03 seconds, too little to reach the next whole second,
  // so the clock still reads 9:30:00, which is 34200 seconds into the day.
  EXPECT_EQ(before.hour * 3600 + before.minute * 60 + before.second, 9 * 3600 + 30 * 60);
  EXPECT_NEAR(after.seconds_since_epoch - before.seconds_since_epoch, 1.0, 1e-6);
}

// A store that refuses every write, as a full disk does.
class RefusingBackend : public platform::MemoryPrefBackend {
 public:
  // Returning false reports the failure, and the text of error() ends up after "could not save: "
  // in the answer.
  bool write(const std::string&, const platform::PrefValue&) override { return false; }
  std::string error() const override { return "disk full"; }
};

// Hands the refusing store to the fixture's constructor, so the game is built on it from the
// start.
class RefusingStore : public ConsoleTest {
 protected:
  RefusingStore() : ConsoleTest(std::make_unique<RefusingBackend>()) {}
};

TEST_F(RefusingStore, SetprefReportsAWriteThatWasNotSaved) {
  EXPECT_EQ(run("setpref K int 1"), "error: setpref: could not save: disk full\n");
}

}  // namespace
}  // namespace manja::app::console::testing
