#pragma once
// One game at a time per save folder: two copies writing the same save would each overwrite
// the other's progress. The lock is an flock on manja.lock in the folder, which also holds
// the running copy's pid for the message; the kernel lets go of it when the process ends,
// however it ends. Its descriptor is close-on-exec, so nothing the game starts keeps it.
#include <filesystem>
#include <memory>
#include <string>

namespace manja::sqlite {

class SaveLock {
 public:
  static constexpr const char* kFileName = "manja.lock";

  // The folder's lock, or null with `error` naming the folder and the copy that holds it.
  static std::unique_ptr<SaveLock> acquire(const std::filesystem::path& dir, std::string& error);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace manja::sqlite
