#pragma once
// A picture known by name. Pixels are optional: the headless build keeps only the name and
// size, a renderer uploads rgba when it is present (width * height * 4 bytes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace manja::engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace manja::engine
