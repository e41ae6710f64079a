#pragma once
// Where the save files live: --save-dir DIR, else $XDG_DATA_HOME/manja, else
// ~/.local/share/manja. The folder is created (0700) when missing and must be writable:
// finding out at start beats losing progress on the first write.
#include <filesystem>
#include <optional>
#include <string>

namespace manja::sqlite {

// The usable save folder, or an empty path with `error` saying why (the caller prints it and
// exits non-zero).
std::filesystem::path resolve_save_dir(std::optional<std::string> flag, std::string& error);

}  // namespace manja::sqlite
