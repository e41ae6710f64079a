#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace manja::sdl {

// Writes RGBA rows (top first) as a PNG; false with the reason when the file cannot be made.
bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
               std::string* why);
// Reads a PNG as RGBA rows; false when it is missing or not a picture.
bool read_png(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace manja::sdl
