#pragma once
// File-level care of the save: moving a bad save aside under a dated name (never deleting
// it) and making renames durable.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace manja::sqlite {

struct MovedAside {
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;  // from, to
  std::string error;
};

// The companions SQLite keeps beside a database in WAL mode.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// Renames `file` and its companions, whichever exist, to `file`.corrupt-YYYYMMDD-HHMMSS
// (plus "-wal"/"-shm"), adding -2, -3 ... rather than replacing an earlier one.
MovedAside move_aside(const std::filesystem::path& file);

// fsync of a folder, so that files created or renamed in it survive a crash.
bool sync_dir(const std::filesystem::path& dir);

}  // namespace manja::sqlite
