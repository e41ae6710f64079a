#pragma once
// The browser's C library has no renameat2. Its file system belongs to this one page (or, in
// the Node build, to this one test run), so "rename unless the target exists" can check first
// and then rename without another writer slipping in between.
#include <errno.h>
#include <fcntl.h>
#include_next <stdio.h>
#include <sys/stat.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

static inline int renameat2(int old_dir, const char* old_path, int new_dir, const char* new_path,
                            unsigned int flags) {
  if (flags & ~(unsigned int)RENAME_NOREPLACE) {
    errno = EINVAL;
    return -1;
  }
  struct stat st;
  if ((flags & RENAME_NOREPLACE) && fstatat(new_dir, new_path, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return renameat(old_dir, old_path, new_dir, new_path);
}
