/*
 * Takes and releases the one-copy lock on a save folder. acquire opens or creates the lock file,
 * tries an flock without waiting, and writes its pid only once the lock is held. A refused copy
 * reads that pid through its own descriptor to name the holder. The SaveLock then owns the
 * descriptor, and the lock lasts as long as that object does.
 */
#include "backends/sqlite/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "backends/sqlite/store_messages.h"

namespace manja::sqlite {

namespace {

// The pid the holder wrote, or 0 when it cannot be read.
long holder_pid(int fd) {
  char buf[32] = {};
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  long pid = 0;
  // Parsing stops at the newline, so "4242\n" gives 4242; an empty file leaves 0, and the message
  // then omits the pid.
  if (n > 0) std::from_chars(buf, buf + n, pid);
  return pid > 0 ? pid : 0;
}

}  // namespace

std::unique_ptr<SaveLock> SaveLock::acquire(const std::filesystem::path& dir, std::string& error) {
  const std::filesystem::path file = dir / kFileName;
  // No O_TRUNC: the lock is not held yet, and truncating here would wipe the holder's pid.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    // Saved first, since lstat may overwrite errno.
    const int why = errno;
    struct stat st {};
    const bool exists = lstat(file.c_str(), &st) == 0;
    const std::string head = "cannot lock the save folder " + in_quotes(dir) + ": ";
    if (exists && S_ISLNK(st.st_mode))
      error = refusal(head + in_quotes(file) +
                          " is a symbolic link; the game keeps its lock only in a plain file",
                      Remedy::MoveOut, file);
    else if (exists && S_ISDIR(st.st_mode))
      error = refusal(head + in_quotes(file) + " is a folder, not the game's lock file",
                      Remedy::MoveOut, file);
    else if (exists && !S_ISREG(st.st_mode))
      error = refusal(head + in_quotes(file) + " is not a regular file", Remedy::MoveOut, file);
    else
      error = refusal(head + in_quotes(file) + ": " + std::strerror(why),
                      why == EACCES || why == EPERM || why == EROFS ? Remedy::GrantAccess
                      : why == ENOSPC                               ? Remedy::FreeSpace
                                                                    : Remedy::None,
                      why == ENOENT ? dir : file);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    // flock belongs to the open file, not the process, so a second acquire within the same process
    // is refused too.
    if (why == EWOULDBLOCK) {
      const long pid = holder_pid(fd);
      error =
          refusal("the save folder " + in_quotes(dir) + " is in use by another copy of the game" +
                      (pid ? " (pid " + std::to_string(pid) + ")" : std::string()),
                  Remedy::CloseOtherCopy, file);
    } else {
      error = refusal("cannot lock the save folder " + in_quotes(dir) + " (" + in_quotes(file) +
                          "): " + std::strerror(why),
                      Remedy::None, file);
    }
    close(fd);
    return nullptr;
  }
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds without the pid; only the message of a second copy is poorer.
  }
  return std::unique_ptr<SaveLock>(new SaveLock(fd));
}

// Emptied before the close: once the lock is gone, the file may already hold the next copy's pid.
// The file itself stays, since unlinking it could let two copies lock different files under one
// name.
SaveLock::~SaveLock() {
  // An idle folder's lock file is empty; only a copy that died leaves its pid behind.
  if (ftruncate(fd_, 0) != 0) {
  }
  close(fd_);
}

}  // namespace manja::sqlite
