#pragma once
// Linked shader programs kept on disk between runs: compiling GLSL is most of what the GL
// context costs at start in software rendering. A blob is used only when everything it was
// made from matches (driver, version, sources) and its checksum holds; anything else,
// including a damaged or foreign file, is a miss and the program is compiled afresh.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace manja::sdl {

struct ProgramBlob {
  uint32_t format = 0;
  std::vector<uint8_t> bytes;
};

class ProgramCache {
 public:
  // Empty `dir`: nothing is kept (every lookup misses, stores do nothing).
  explicit ProgramCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // $XDG_CACHE_HOME/manja, else ~/.cache/manja; empty when neither is known.
  static std::filesystem::path default_dir();

  // `key` names what the program is made from; a stored blob under another key never loads.
  std::optional<ProgramBlob> load(const std::string& key) const;
  // Written whole under a temporary name and renamed, so a reader never sees half a file.
  // False when it could not be written (the game goes on without it).
  bool store(const std::string& key, const ProgramBlob& blob) const;

  std::filesystem::path file_for(const std::string& key) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace manja::sdl
