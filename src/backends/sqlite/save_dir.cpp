/*
 * Settles which folder holds the saves and checks that it can be used. resolve_save_dir takes the
 * flag first, then an absolute XDG_DATA_HOME, then the home folder; it makes the path absolute and
 * refuses the root. A folder not there yet is made level by level, except for a report, and for
 * play a trial file shows whether writing works. Failure comes back as an empty path with the
 * reason in error.
 */
#include "backends/sqlite/save_dir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "backends/sqlite/store_messages.h"

namespace manja::sqlite {
namespace fs = std::filesystem;

namespace {

// An empty HOME counts as unset, and the user's password entry is asked next.
std::optional<fs::path> home_dir() {
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h);
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
    return fs::path(pw->pw_dir);
  return std::nullopt;
}

// mkdir -p, each new level 0700 so the saves are private from the start.
bool make_dirs(const fs::path& dir, std::string& error) {
  fs::path built;
  for (const fs::path& part : dir) {
    built /= part;
    // Existing levels are not made again: mkdir on one may fail with another error than
    // EEXIST (a read-only mount; the browser's file system for "/").
    struct stat st {};
    if (stat(built.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    if (mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
    // Kept at once, since building the message may change errno.
    const int why = errno;
    error = refusal("cannot create save folder " + in_quotes(built) + ": " + std::strerror(why),
                    why == EACCES || why == EPERM || why == EROFS ? Remedy::GrantAccess
                    : why == ENOSPC                               ? Remedy::FreeSpace
                                                                  : Remedy::OtherFolder,
                    built.parent_path());
    return false;
  }
  return true;
}

// Permission bits say little (root, read-only mounts, full quota): try a real file.
bool probe_writable(const fs::path& dir, std::string& error) {
  // mkostemp replaces the six X in place, so name is the real file when unlink needs it.
  std::string name = (dir / ".manja-write-test-XXXXXX").string();
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    const int why = errno;
    error = refusal("save folder " + in_quotes(dir) + " is not writable: " + std::strerror(why),
                    why == ENOSPC ? Remedy::FreeSpace : Remedy::GrantAccess, dir);
    return false;
  }
  close(fd);
  unlink(name.c_str());
  return true;
}

}  // namespace

fs::path resolve_save_dir(std::optional<std::string> flag, std::string& error, SaveDirUse use) {
  fs::path dir;
  if (flag) {
    if (flag->empty()) {
      error = "--save-dir needs a folder: --save-dir DIR";
      return {};
    }
    dir = *flag;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    dir = fs::path(xdg) / "manja";
  } else if (auto home = home_dir()) {
    dir = *home / ".local" / "share" / "manja";
  } else {
    error = "no save folder: HOME is not set; pass --save-dir DIR";
    return {};
  }
  std::error_code ec;
  // A relative path counts from the current folder, and /srv/a/../saves becomes /srv/saves.
  dir = fs::absolute(dir, ec).lexically_normal();
  if (ec) {
    error = "cannot use save folder " + in_quotes(dir) + ": " + ec.message();
    return {};
  }
  // A trailing slash leaves an empty last part: /srv/saves/ becomes /srv/saves. The root stays as
  // it is for the test below.
  if (!dir.has_filename()) dir = dir.parent_path();
  char real[PATH_MAX];
  // realpath catches a link that leads to the root. It fails for a folder not made yet, and then
  // only the plain comparison counts.
  if (dir == dir.root_path() || (realpath(dir.c_str(), real) && fs::path(real) == "/")) {
    error = refusal("the root folder " + in_quotes(dir) + " is no place for saves",
                    Remedy::OtherFolder, dir);
    return {};
  }

  struct stat st {};
  if (stat(dir.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) {
      error = refusal("save folder " + in_quotes(dir) + " exists but is not a folder",
                      Remedy::OtherFolder, dir);
      return {};
    }
  } else if (errno == ENOENT && use == SaveDirUse::Report) {
    error = "save folder " + in_quotes(dir) +
            " does not exist, so there is nothing to report; nothing was made. Check the path, "
            "or play once with this --save-dir";
    return {};
  } else if (errno != ENOENT || !make_dirs(dir, error)) {
    // make_dirs writes its own reason, so an empty error means stat failed for something other
    // than a missing folder. This counts on error being empty on entry.
    if (error.empty())
      error = "cannot use save folder " + in_quotes(dir) + ": " + std::strerror(errno);
    return {};
  }
  if (use == SaveDirUse::Play && !probe_writable(dir, error)) return {};
  return dir;
}

}  // namespace manja::sqlite
