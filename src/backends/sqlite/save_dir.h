#pragma once
// Where the save files live: --save-dir DIR, else $XDG_DATA_HOME/manja, else
// ~/.local/share/manja. The folder is created (0700) when missing and must be writable:
// finding out at start beats losing progress on the first write.
#include <filesystem>
#include <optional>
#include <string>

namespace manja::sqlite {

enum class SaveDirUse {
  Play,    // made when missing, and it must be writable
  Report,  // read only: it must exist, and nothing in it is made
};

// The usable save folder, or an empty path with `error` saying why and what to do (the
// caller prints it and exits non-zero). The root folder is never one: a save there would
// spread the game's files over the top of the file system.
std::filesystem::path resolve_save_dir(std::optional<std::string> flag, std::string& error,
                                       SaveDirUse use = SaveDirUse::Play);

}  // namespace manja::sqlite
