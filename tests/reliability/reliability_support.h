#pragma once
// Shared by the reliability tests: private folders, the built program run as a user runs it
// (whole runs and an interactive console), and a record of every byte a folder held.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../support/files.h"

namespace manja::reliability {

namespace fs = std::filesystem;

using test_support::read_bytes;
using test_support::TempDir;
using test_support::write_bytes;

struct RunResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// Runs `manja ARGS...` to its end with `input` on standard input.
RunResult run_manja(const std::vector<std::string>& args, const std::string& input = "");
// The same as another user (the test must be root).
RunResult run_manja_as(uid_t uid, gid_t gid, const std::vector<std::string>& args,
                       const std::string& input = "");

// Runs `scenario` in a child with a private mount table, where it may mount a small disk;
// the mounts vanish with the child. A non-empty answer fails the test; skips where no mount
// namespace can be had.
void in_private_mounts(const std::function<std::string()>& scenario);
// The same with a fresh disk of `megabytes` of its own mounted on a private folder, which
// `scenario` is given.
void on_small_disk(int megabytes, const std::function<std::string(const fs::path& dir)>& scenario);
// Writes into `file` until the disk refuses, down to the last byte, or until `leave` bytes
// are left free.
void fill_disk(const fs::path& file, uintmax_t leave = 0);

// Expects every file in `dir` to be open to its owner only; how many files there are.
int files_only_the_user_may_open(const fs::path& dir);

// `manja console ARGS...` driven one line at a time, as a tester at a terminal would.
class ConsoleProcess {
 public:
  explicit ConsoleProcess(const std::vector<std::string>& args);
  ~ConsoleProcess();
  ConsoleProcess(const ConsoleProcess&) = delete;

  // Sends a line without waiting for its answer.
  void send(const std::string& line);
  // The next whole answer: its "= " lines and the status line, or "" once the game ended.
  std::string answer();
  std::string ask(const std::string& line) {
    send(line);
    return answer();
  }
  void kill_now();  // SIGKILL, then reaped
  // Closes standard input and waits: the exit status.
  int finish();
  int pid() const { return pid_; }

 private:
  bool read_line(std::string& line);
  int pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool reaped_ = false;
};

// Every file below `dir` (relative name -> bytes).
std::map<std::string, std::string> snapshot(const fs::path& dir);
// Names of non-empty files of `before` whose bytes are nowhere in `after` (under any name).
std::vector<std::string> lost_files(const std::map<std::string, std::string>& before,
                                    const std::map<std::string, std::string>& after);

}  // namespace manja::reliability
