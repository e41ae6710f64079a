// A page starts no programs: the desktop's "open in the default handler" fails here with a
// clear status instead of a missing symbol (the browser's device opens addresses itself).
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                            const posix_spawnattr_t* attr, char* const argv[], char* const envp[]) {
  (void)pid, (void)file, (void)actions, (void)attr, (void)argv, (void)envp;
  return ENOSYS;
}
