#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace manja::sdl {

// Writes a PNG a few rows at a time (libpng), so a frame never needs a second whole copy in
// memory (nor a whole compressed one). Rows are RGBA, top first.
class PngWriter {
 public:
  // Null with the reason when the file cannot be made: its folder must exist, and a symbolic
  // link or anything but a plain file in its place is refused.
  static std::unique_ptr<PngWriter> open(const std::string& path, int width, int height,
                                         std::string* why);
  ~PngWriter();  // an unfinished file is removed
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  bool add_rows(const uint8_t* rgba, int rows);
  // After the last row: true when every byte reached the file.
  bool finish(std::string* why);

 private:
  PngWriter() = default;
  struct Png;

  std::string path_;
  FILE* file_ = nullptr;
  int width_ = 0, height_ = 0, rows_done_ = 0;
  bool ok_ = true, finished_ = false;
  std::unique_ptr<Png> png_;
};

// Writes RGBA rows (top first) as a PNG, making its folder when missing; false with the reason
// when the file cannot be made.
bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
               std::string* why);
// Reads a PNG as RGBA rows; false when it is missing or not a picture.
bool read_png(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace manja::sdl
