// Runs the built program as a user would and checks its exit status and messages.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "../support/files.h"

namespace {

struct Result {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Arguments and input are fixed test strings; input is a printf format (\n ends a line);
// `before` is shell run first (a cd, an export).
Result run_manja(const std::string& args, const std::string& input = "",
                 const std::string& before = "") {
  std::string cmd = before + "printf '" + input + "' | " + MANJA_BINARY + " " + args + " 2>&1";
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

TEST(Cli, BadCommandsAndOptionsExitWithStatusTwoAndTheUsage) {
  struct Case {
    const char* args;
    const char* reason;
  };
  const Case cases[] = {
      {"frobnicate", "manja: unknown command 'frobnicate'"},
      {"--bogus", "--bogus"},
      {"console --nope", "--nope"},
      {"console --seed abc", "abc"},
      {"console --seed", "--seed"},
      {"console --script /nonexistent/manja.scn", "/nonexistent/manja.scn"},
      {"console extra", "extra"},
      {"console --lang fr", "unknown language 'fr' (one of en|hi|gu)"},
      {"play --lang HI", "unknown language 'HI'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = run_manja(c.args);
    EXPECT_EQ(r.status, 2);
    size_t first_break = r.output.find('\n');
    ASSERT_NE(first_break, std::string::npos);
    EXPECT_NE(r.output.substr(0, first_break).find(c.reason), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Usage:"), std::string::npos) << r.output;
  }
}

TEST(Cli, HelpVersionAndNoCommandSucceed) {
  Result help = run_manja("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("console"), std::string::npos);
  Result sub_help = run_manja("console --help");
  EXPECT_EQ(sub_help.status, 0);
  EXPECT_NE(sub_help.output.find("--save-dir"), std::string::npos);
  Result version = run_manja("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("manja ", 0), 0u) << version.output;
  Result bare = run_manja("");
  EXPECT_EQ(bare.status, 0);
  EXPECT_NE(bare.output.find("Usage:"), std::string::npos);
}

TEST(Cli, ConsoleReadsStandardInputAndStrictFailsWithStatusOne) {
  manja::test_support::TempDir save;
  const std::string dir = save.path().string();
  Result ok = run_manja("console --seed 7 --save-dir " + dir, "scene\\n");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.output, "= ZP_Home\nok\n");
  Result strict = run_manja("console --strict --save-dir " + dir, "scene nope\\nscene\\n");
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(strict.output.find("= ZP_Home"), std::string::npos) << strict.output;
}

// Without a display `play` runs the demo on the real save; when it can no longer save (the
// save held locked by another program) it stops with status 1 saying why, as autoplay does.
TEST(Cli, TheHeadlessDemoStopsNamingWhyWhenItCannotSave) {
  manja::test_support::TempDir dir;
  const std::string save = (dir.path() / "save").string();
  ASSERT_EQ(run_manja("console --save-dir " + save, "quit\\n").status, 0);
  sqlite3* db = nullptr;
  sqlite3_open((save + "/prefs.db").c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Result r = run_manja("play --seed 3 --save-dir " + save, "",
                       "cd " + dir.path().string() + " && export SDL_VIDEODRIVER=offscreen && ");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("manja play: stopped: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("holds a lock"), std::string::npos) << r.output;
}

}  // namespace

// The novice's pace and window options: bad values are refused with the reason (status 2,
// like every option); good ones play, and several runs end with one line per level before the
// summary.
TEST(Cli, TheNovicesPaceOptionsAreCheckedAndRunsEndWithOneLinePerLevel) {
  const std::pair<const char*, const char*> refused[] = {
      {"--style novice --react -1", "react must be a number from 0 to 5, not -1"},
      {"--style novice --react nan", "not nan"},
      {"--style novice --react 6", "not 6"},
      {"--style novice --react soon", "not soon"},
      {"--style novice --tap-rate 0", "tap-rate must be a number from 0.5 to 30, not 0"},
      {"--style novice --tap-rate 31", "not 31"},
      {"--style novice --tap-rate inf", "not inf"},
      {"--style novice --tap-rate", "--tap-rate"},
      {"--react 0.3", "--react and --tap-rate pace the novice; add --style novice"},
      {"--style expert --tap-rate 5", "add --style novice"},
      {"--size 12x3", "bad --size '12x3': expected WxH"},
      {"--size wide", "bad --size 'wide'"},
  };
  for (const auto& [args, reason] : refused) {
    SCOPED_TRACE(args);
    Result r = run_manja(std::string("autoplay --levels 1 ") + args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output.rfind("manja: ", 0), 0u) << r.output;
    EXPECT_NE(r.output.substr(0, r.output.find('\n')).find(reason), std::string::npos) << r.output;
  }

  Result r = run_manja(
      "autoplay --style novice --levels 2 --runs 2 --seed 1 --react 0.4 --tap-rate 8 "
      "--size 720x1280");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::regex line(R"(level (\d+)  median first fight (\d+\.\d s|none)  won (\d+) %)");
  std::vector<int> levels;
  size_t summary = r.output.find("\nsummary: ");
  ASSERT_NE(summary, std::string::npos) << r.output;
  for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), line);
       it != std::sregex_iterator(); ++it) {
    // Each on a line of its own, all before the summary.
    EXPECT_EQ(r.output[it->position() - 1], '\n');
    EXPECT_EQ(r.output[it->position() + it->length()], '\n');
    EXPECT_LT(static_cast<size_t>(it->position()), summary);
    levels.push_back(std::stoi((*it)[1]));
    EXPECT_LE(std::stoi((*it)[3]), 100);
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2})) << r.output;
}
