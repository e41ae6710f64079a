/*
 * Runs the game binary as a separate process and reports how it ended, either in one go with its
 * output collected or as a live console fed line by line. Both ways start through spawn and turn
 * the raw wait status into one number through status_of. Other helpers give a scenario a small
 * disk in a child's own mount table, fill that disk, and compare folders before and after a run. A
 * console process is reaped once, by kill_now, finish or the destructor, and reaped_ keeps the
 * later ones from waiting again.
 */
#include "reliability_support.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>

#include "../support/child.h"

extern char** environ;

namespace manja::reliability {

namespace {

// The pointers lead into the strings' own buffers, so args must outlive the result and stay
// unchanged while it is used. The closing null is what exec expects.
std::vector<char*> argv_of(std::vector<std::string>& args) {
  std::vector<char*> out;
  for (auto& a : args) out.push_back(a.data());
  out.push_back(nullptr);
  return out;
}

// An exit code passes through unchanged; death by signal becomes 128 plus its number, so SIGKILL
// (9) gives 137.
int status_of(int raw) {
  if (WIFEXITED(raw)) return WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
  return -1;
}

// Starts the program with the given descriptors as its standard streams, as `uid` when set.
pid_t spawn(const std::vector<std::string>& args, int in, int out, int err,
            std::optional<std::pair<uid_t, gid_t>> as = std::nullopt) {
  std::vector<std::string> full{MANJA_BINARY};
  full.insert(full.end(), args.begin(), args.end());
  auto argv = argv_of(full);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Descriptors made by dup2 do not inherit close-on-exec, so the child keeps these three while
  // the originals close by themselves.
  posix_spawn_file_actions_adddup2(&fa, in, 0);
  posix_spawn_file_actions_adddup2(&fa, out, 1);
  posix_spawn_file_actions_adddup2(&fa, err, 2);
  pid_t pid = -1;
  // posix_spawn cannot switch to a chosen user, so this path forks and does the steps by hand.
  if (as) {
    posix_spawn_file_actions_destroy(&fa);
    pid = fork();
    if (pid == 0) {
      dup2(in, 0), dup2(out, 1), dup2(err, 2);
      // Order matters: once setuid has given up root, the process may no longer change its groups.
      if (setgroups(0, nullptr) != 0 || setgid(as->second) != 0 || setuid(as->first) != 0)
        _exit(126);
      execve(argv[0], argv.data(), environ);
      // The parent already has a valid pid here, so a failed exec shows up as exit status 127, not
      // as pid -1.
      _exit(127);
    }
    return pid;
  }
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// Files stand in for pipes, so output of any size cannot block the child while the test waits for
// it.
RunResult run_with(const std::vector<std::string>& args, const std::string& input,
                   std::optional<std::pair<uid_t, gid_t>> as) {
  RunResult r;
  TempDir io;
  write_bytes(io / "in", input);
  // Opened before any change of user, so the child can use these descriptors without rights to the
  // files themselves.
  int in = open((io / "in").c_str(), O_RDONLY | O_CLOEXEC);
  int out = open((io / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  int err = open((io / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  pid_t pid = spawn(args, in, out, err, as);
  close(in);
  close(out);
  close(err);
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << MANJA_BINARY;
    return r;
  }
  int raw = 0;
  while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  r.status = status_of(raw);
  r.out = read_bytes(io / "out");
  r.err = read_bytes(io / "err");
  return r;
}

}  // namespace

RunResult run_manja(const std::vector<std::string>& args, const std::string& input) {
  return run_with(args, input, std::nullopt);
}

RunResult run_manja_as(uid_t uid, gid_t gid, const std::vector<std::string>& args,
                       const std::string& input) {
  return run_with(args, input, std::pair{uid, gid});
}

// Runs `scenario` in a child with a private mount table, where it may mount a small disk;
// the mounts vanish with the child. Skips where no mount namespace can be had.
void in_private_mounts(const std::function<std::string()>& scenario) {
  const test_support::ChildOutcome child = test_support::in_child([&](std::string& why) {
    // Read before unshare: in a new user namespace the ids stay unmapped until the maps below are
    // written.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
      // The kernel wants setgroups denied before an unprivileged process may write gid_map. "0
      // 1000 1" maps root inside to user 1000 outside, for one id.
      write_bytes("/proc/self/setgroups", "deny");
      write_bytes("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
      write_bytes("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    // Without this, mounts made here could spread back to the parent's mount table.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    // An empty string means success; any text is the reason for failure.
    why = scenario();
    return why.empty() ? 0 : 1;
  });
  // GTEST_SKIP returns from this function only, so the calling test carries on after it.
  if (child.exited && child.code == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_TRUE(child.exited && child.code == 0) << child.said;
}

void on_small_disk(int megabytes, const std::function<std::string(const fs::path& dir)>& scenario) {
  TempDir dir;
  in_private_mounts([&]() -> std::string {
    const std::string options = "size=" + std::to_string(megabytes) + "m,mode=0700";
    if (mount("tmpfs", dir.path().c_str(), "tmpfs", 0, options.c_str()) != 0)
      return "cannot mount a small disk";
    return scenario(dir.path());
  });
}

// Chunks shrink from 65536 to 4096 to 1 byte to fill the remaining gaps. With leave 0 it writes
// until the disk refuses; with leave 100000, a large chunk goes in only while 165536 bytes are
// free.
void fill_disk(const fs::path& file, uintmax_t leave) {
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const std::string block(65536, 'f');
  auto room_for = [&](size_t chunk) {
    return leave == 0 || fs::space(file.parent_path()).available >= leave + chunk;
  };
  for (size_t chunk : {block.size(), size_t{4096}, size_t{1}})
    while (room_for(chunk) && ::write(fd, block.data(), chunk) == static_cast<ssize_t>(chunk)) {
    }
  close(fd);
}

int files_only_the_user_may_open(const fs::path& dir) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    struct stat st {};
    EXPECT_EQ(stat(e.path().c_str(), &st), 0) << e.path();
    // Mask 0077 covers group and others: 0600 passes, 0640 fails.
    EXPECT_EQ(st.st_mode & 0077, 0u) << e.path() << " is open to others";
    ++files;
  }
  // The count lets a caller tell an empty folder from one that passed.
  return files;
}

ConsoleProcess::ConsoleProcess(const std::vector<std::string>& args) {
  int to_child[2], from_child[2];
  if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  std::vector<std::string> full{"console"};
  full.insert(full.end(), args.begin(), args.end());
  pid_ = spawn(full, to_child[0], from_child[1], 2);
  // The child's ends must be closed here, or read would never see the end of output after the
  // console dies.
  close(to_child[0]);
  close(from_child[1]);
  in_ = to_child[1];
  out_ = from_child[0];
  if (pid_ < 0) ADD_FAILURE() << "cannot start the console";
}

ConsoleProcess::~ConsoleProcess() {
  if (in_ >= 0) close(in_);
  if (!reaped_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

void ConsoleProcess::send(const std::string& line) {
  std::string data = line + "\n";
  // A console that died answers nothing; the next answer() reports it.
  signal(SIGPIPE, SIG_IGN);
  if (in_ >= 0 && ::write(in_, data.data(), data.size()) < 0) {
  }
}

bool ConsoleProcess::read_line(std::string& line) {
  while (true) {
    size_t nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return true;
    }
    char chunk[4096];
    ssize_t n = ::read(out_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // At the end of output an unfinished line stays in buffer_ and is not returned.
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

// Lines starting with "= " carry values and the first other line ends the answer, as in "= int 3"
// then "ok". Output that ends before that gives an empty string.
std::string ConsoleProcess::answer() {
  std::string all, line;
  while (read_line(line)) {
    all += line + "\n";
    if (line.rfind("= ", 0) != 0) return all;
  }
  return "";
}

void ConsoleProcess::kill_now() {
  if (pid_ <= 0 || reaped_) return;
  kill(pid_, SIGKILL);
  // Waiting makes sure the process is gone before the caller opens its save.
  waitpid(pid_, nullptr, 0);
  reaped_ = true;
}

int ConsoleProcess::finish() {
  // Closing the input is the console's signal to end; -1 keeps the destructor from closing it
  // twice.
  if (in_ >= 0) close(in_);
  in_ = -1;
  int raw = 0;
  if (waitpid(pid_, &raw, 0) != pid_) return -1;
  reaped_ = true;
  return status_of(raw);
}

// Keys are paths relative to dir. Empty folders leave no entry, and a missing dir gives an empty
// map.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) out[fs::relative(it->path(), dir).string()] = read_bytes(*it);
  return out;
}

// Matches by content, so a file that was only renamed is not lost. Empty files are ignored.
std::vector<std::string> lost_files(const std::map<std::string, std::string>& before,
                                    const std::map<std::string, std::string>& after) {
  std::set<std::string> contents;
  for (auto& [name, bytes] : after) contents.insert(bytes);
  std::vector<std::string> lost;
  for (auto& [name, bytes] : before)
    if (!bytes.empty() && !contents.count(bytes)) lost.push_back(name);
  return lost;
}

}  // namespace manja::reliability
