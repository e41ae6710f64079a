/*
 * Renames a database and its companions to one shared, unused base name, then syncs the folder so
 * the renames last. Files that do not exist are passed over, and the first failed rename ends the
 * work.
 */
#include "backends/sqlite/save_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace manja::sqlite {
namespace fs = std::filesystem;

namespace {

// lstat does not follow links, so a dangling link also counts as a taken name.
bool exists(const fs::path& p) {
  struct stat st {};
  return lstat(p.c_str(), &st) == 0;
}

std::string stamp_now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// A base name none of whose forms is taken yet.
std::string free_base(const fs::path& file) {
  const std::string stem = file.string() + ".corrupt-" + stamp_now();
  for (int n = 1;; ++n) {
    // The stamp has whole seconds, so a second move within one gets "-2". The companions must be
    // free as well, since all share the base.
    std::string base = n == 1 ? stem : stem + "-" + std::to_string(n);
    bool taken = exists(base);
    for (const char* suffix : kCompanionSuffixes) taken = taken || exists(base + suffix);
    if (!taken) return base;
  }
}

}  // namespace

MovedAside move_aside(const fs::path& file) {
  MovedAside out;
  std::vector<std::pair<std::string, std::string>> plan;  // the database first
  const std::string base = free_base(file);
  plan.emplace_back(file.string(), base);
  for (const char* suffix : kCompanionSuffixes)
    plan.emplace_back(file.string() + suffix, base + suffix);
  for (const auto& [from, to] : plan) {
    if (!exists(from)) continue;
    // NOREPLACE: a name that appeared since free_base() is never overwritten.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
      // Earlier renames are not undone; they stay listed in moves beside the error.
      out.error = "cannot move \"" + from + "\" aside to \"" + to + "\": " + std::strerror(errno);
      return out;
    }
    out.moves.emplace_back(from, to);
  }
  if (!out.moves.empty()) sync_dir(file.parent_path());
  return out;
}

bool sync_dir(const fs::path& dir) {
  // A bare file name has an empty parent path, which means the current folder.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

}  // namespace manja::sqlite
