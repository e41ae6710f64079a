// Finding and checking the save folder before anything is written to it.
#include "backends/sqlite/save_dir.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "../support/child.h"
#include "prefs_test_support.h"

namespace manja::prefs_test {
namespace {

using test_support::ChildOutcome;
using test_support::in_child;

// Sets or clears an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before the variable changes, since the pointer from getenv may not
    // stay valid after setenv. An empty old_ means the variable was not set at all.
    if (const char* old = std::getenv(name)) old_ = old;
    // No value removes the variable, while an empty string sets it to nothing. The cases below
    // need both, as "no xdg" and "empty xdg".
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a bare pointer for the destructor, so the name must outlive the object; the callers
  // here pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Permission bits without the file type, so a private folder gives 0700. A failed stat gives 0,
// which matches none of the modes expected here.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(SaveDir, ChosenByFlagThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> flag, xdg;
    std::string expect;  // relative to the temp folder
  };
  const std::vector<Case> cases = {
      {"flag wins", "given/saves", "xdg", "given/saves"},
      {"xdg", std::nullopt, "xdg", "xdg/manja"},
      {"no xdg", std::nullopt, std::nullopt, "home/.local/share/manja"},
      {"empty xdg", std::nullopt, "", "home/.local/share/manja"},
      {"relative xdg is ignored", std::nullopt, "relative/xdg", "home/.local/share/manja"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    // Puts a case's path inside the temp folder: "xdg" becomes <tmp>/xdg, so the expected result
    // is <tmp>/xdg/manja. Missing, empty and "relative..." values pass unchanged, because a prefix
    // would turn them into usable absolute paths and the case would test nothing.
    auto under = [&](const std::optional<std::string>& rel) -> std::optional<std::string> {
      if (!rel || rel->empty() || rel->starts_with("relative")) return rel;
      return (tmp / *rel).string();
    };
    // HOME is replaced in every case, even where the flag or XDG should win, so a wrong choice
    // creates its folder under tmp and not in the real home of whoever runs the test.
    EnvVar home("HOME", (tmp / "home").string());
    EnvVar xdg("XDG_DATA_HOME", under(c.xdg));
    std::string error;
    fs::path got = sqlite::resolve_save_dir(under(c.flag), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(got, tmp / c.expect);
    EXPECT_TRUE(fs::is_directory(got));
    // None of these folders existed before the call, so the mode is the one resolve_save_dir gave
    // the folder it made.
    EXPECT_EQ(mode_of(got), 0700u);
  }
}

TEST(SaveDir, ExistingFolderKeepsItsMode) {
  TempDir tmp;
  fs::create_directory(tmp / "shared");
  // Set explicitly because the umask may trim the mode create_directory gives.
  fs::permissions(tmp / "shared", fs::perms(0755));
  std::string error;
  EXPECT_EQ(sqlite::resolve_save_dir((tmp / "shared").string(), error), tmp / "shared");
  EXPECT_EQ(mode_of(tmp / "shared"), 0755u);
}

TEST(SaveDir, UnusableFolderIsAnErrorNamingIt) {
  TempDir tmp;
  write_bytes(tmp / "a_file", "x");
  struct Case {
    const char* name;
    std::string flag;
    std::string named;  // the error must mention it
  };
  // Each error must contain the path that is in the way. For "parent is a file" a message naming
  // the longer a_file/saves path also passes, since it contains the path of a_file.
  const std::vector<Case> cases = {
      {"folder is a file", (tmp / "a_file").string(), (tmp / "a_file").string()},
      {"parent is a file", (tmp / "a_file" / "saves").string(), (tmp / "a_file").string()},
      {"empty flag", "", "--save-dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Failure is reported as an empty path plus the error text. A flag given but empty fails as
    // well; it does not fall back to XDG or HOME as a missing flag does.
    EXPECT_EQ(sqlite::resolve_save_dir(c.flag, error), fs::path());
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
  EXPECT_EQ(read_bytes(tmp / "a_file"), "x");
}

// Root writes through any mode bits, so the check runs as an ordinary user there.
TEST(SaveDir, UnwritableFolderIsAnError) {
  TempDir tmp;
  fs::path dir = tmp / "locked";
  fs::create_directory(dir);
  // The ordinary user must be able to pass through the temp folder, or the check would fail before
  // it reached the locked one.
  fs::permissions(tmp.path(), fs::perms(0755));
  fs::permissions(dir, fs::perms(0555));

  // Runs in a child because a process that gives up root cannot take it back, and later tests
  // share this one. Exit code 0 means the folder was refused, 1 that it was accepted, 3 that root
  // could not be dropped.
  const ChildOutcome child = in_child([&](std::string& error) {
    // The group goes first: once the user id has changed, the process no longer has the right to
    // change its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    return sqlite::resolve_save_dir(dir.string(), error).empty() ? 0 : 1;
  });
  const std::string& error = child.said;
  ASSERT_TRUE(child.exited);
  ASSERT_NE(child.code, 3) << "could not drop to an ordinary user";
  EXPECT_EQ(child.code, 0) << "an unwritable folder was accepted";
  EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  EXPECT_NE(error.find("not writable"), std::string::npos) << error;
}

}  // namespace
}  // namespace manja::prefs_test
