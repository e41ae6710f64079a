#pragma once
// Tests that need a process of their own (another user, a private mount table): the work runs
// in a forked child, which sends back a few words and its exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace manja::test_support {

struct ChildOutcome {
  bool exited = false;  // false when a signal ended it
  int code = -1;        // its exit code when it exited
  std::string said;     // what `body` left in `say`
};

// Runs `body` in a forked child and exits with what it returns; `body` may also _exit() with a
// code of its own before saying anything.
inline ChildOutcome in_child(const std::function<int(std::string& say)>& body) {
  ChildOutcome outcome;
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return outcome;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    close(fds[0]);
    close(fds[1]);
    return outcome;
  }
  if (pid == 0) {
    close(fds[0]);
    std::string say;
    const int code = body(say);
    const bool told = ::write(fds[1], say.data(), say.size()) == static_cast<ssize_t>(say.size());
    _exit(told ? code : 2);
  }
  close(fds[1]);
  char buf[512];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) outcome.said.append(buf, n);
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.exited = WIFEXITED(status);
  if (outcome.exited) outcome.code = WEXITSTATUS(status);
  return outcome;
}

}  // namespace manja::test_support
