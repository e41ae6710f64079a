/*
 * Sorts a failed SQLite call into kinds and builds the sentence a player reads about it. The small
 * predicates take the result code and, where it helps, the system's errno, and the other functions
 * are built on them. cause_in_words and remedy_for test the kinds in the same order, so the cause
 * and the advice agree when a failure fits several. Nothing here keeps state or touches a file.
 */
#include "backends/sqlite/store_messages.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/printable.h"

namespace manja::sqlite {

std::string in_quotes(const std::string& text) {
  return "\"" + platform::printable(text) + "\"";
}

bool no_space(int rc, int sys_errno) {
  // The low byte of an extended result code is its primary code, so masking accepts both forms:
  // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5, SQLITE_BUSY.
  return (rc & 0xff) == SQLITE_FULL || sys_errno == ENOSPC || sys_errno == EDQUOT;
}

bool locked(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

bool denied(int rc, int sys_errno) {
  return (rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_PERM || sys_errno == EACCES ||
         sys_errno == EPERM || sys_errno == EROFS;
}

bool not_the_files_fault(int rc, int sys_errno) {
  // The file was checked to be a plain, readable one before it was opened: when it still
  // cannot be opened, its journals could not be made (a disk out of room for files), which
  // says nothing of the save itself.
  if ((rc & 0xff) == SQLITE_CANTOPEN) return true;
  // Compared whole, not masked: these four share the low byte of SQLITE_IOERR with real read and
  // write errors, which must not be excused here. They are recognised only if the caller passes
  // the extended code.
  switch (rc) {
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMMAP:
    case SQLITE_IOERR_SHMLOCK:
      return true;
  }
  return locked(rc) || (rc & 0xff) == SQLITE_NOMEM || no_space(rc, sys_errno) ||
         denied(rc, sys_errno);
}

std::string cause_in_words(int rc, int sys_errno) {
  if (no_space(rc, sys_errno)) return "(the disk is full)";
  if ((rc & 0xff) == SQLITE_CANTOPEN)
    return "(its journal files could not be made: is the disk full?)";
  if (locked(rc)) return "(another program holds a lock on it)";
  // Must stand before the denied() test, which also accepts EROFS and would call a read-only mount
  // a permission problem.
  if (sys_errno == EROFS) return "(the file system is read-only)";
  if (denied(rc, sys_errno)) return "(permission denied)";
  return {};
}

Remedy remedy_for(int rc, int sys_errno) {
  if (no_space(rc, sys_errno) || (rc & 0xff) == SQLITE_CANTOPEN) return Remedy::FreeSpace;
  if (locked(rc)) return Remedy::CloseOtherProgram;
  if (denied(rc, sys_errno)) return Remedy::GrantAccess;
  return Remedy::None;
}

std::string refusal(const std::string& what, Remedy remedy, const std::string& file) {
  std::string out = what + "; nothing was changed";
  const std::string f = in_quotes(file);
  // No default case, so a compiler that checks enum switches can point out a Remedy added without
  // its sentence.
  switch (remedy) {
    case Remedy::None:
      return out;
    case Remedy::FreeSpace:
      return out + ". Free some space on its disk and start again";
    case Remedy::CloseOtherProgram:
      return out + ". Close the program that has " + f + " open and start again";
    case Remedy::GrantAccess:
      return out + ". Give this user read and write access to " + f +
             " (or run as its owner), or start with --save-dir and another folder";
    case Remedy::MoveOut:
      return out + ". Move " + f + " out of the save folder and start again";
    case Remedy::FixLink:
      return out + ". Point " + f + " at the save, or remove it to start a new save";
    case Remedy::CloseOtherCopy:
      return out + ". Close the other copy first, or give this one another --save-dir";
    case Remedy::OtherFolder:
      return out + ". Start with --save-dir and a folder of the game's own";
  }
  return out;
}

}  // namespace manja::sqlite
