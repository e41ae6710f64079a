#pragma once
// How the stores say what went wrong: a file named the one way every message names it, the
// cause of an SQLite failure in words, and what the player can do about it. Both stores
// (prefs.db, analytics.db) build their refusals here, so their messages cannot drift apart.
#include <string>

namespace manja::sqlite {

// "\"text\"", control characters escaped: how every message names a file, a key or a type.
std::string in_quotes(const std::string& text);

// Kinds of SQLite failure, from its result code and the system's errno.
bool no_space(int rc, int sys_errno);
bool locked(int rc);
bool denied(int rc, int sys_errno);
// Failures that say nothing about the file's health: nothing is moved aside for them.
bool not_the_files_fault(int rc, int sys_errno);
// "(the disk is full)", "(another program holds a lock on it)" ... or "" when the code says
// nothing more than SQLite's message.
std::string cause_in_words(int rc, int sys_errno);

// What the player can do about a refusal.
enum class Remedy {
  None,
  FreeSpace,          // the disk is full
  CloseOtherProgram,  // another program holds a lock
  GrantAccess,        // permissions, a read-only file or mount
  MoveOut,            // something of another kind stands where a file of ours goes
  FixLink,            // a link that leads nowhere or in a loop
  CloseOtherCopy,     // another copy of the game has the file open
  OtherFolder,        // the save folder itself will not do
};
// The remedy a failure's code suggests (None when it suggests none).
Remedy remedy_for(int rc, int sys_errno);

// "WHAT; nothing was changed. REMEDY." with the remedy naming `file`: every refusal to start
// ends so.
std::string refusal(const std::string& what, Remedy remedy, const std::string& file);

}  // namespace manja::sqlite
