#include "backends/sdl/png_file.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace manja::sdl {
namespace {

constexpr size_t kOutChunk = 64 * 1024;

void put32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

}  // namespace

struct PngWriter::Deflate {
  z_stream z{};
  bool started = false;
  ~Deflate() {
    if (started) deflateEnd(&z);
  }
};

std::unique_ptr<PngWriter> PngWriter::open(const std::string& path, int width, int height,
                                           std::string* why) {
  if (width <= 0 || height <= 0) {
    if (why) *why = "nothing to write";
    return nullptr;
  }
  std::unique_ptr<PngWriter> w(new PngWriter());
  w->width_ = width;
  w->height_ = height;
  // Never through a link in the last step (it could point anywhere), never blocking on a
  // pipe, never into a device: a plain file, made or replaced.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why)
      *why = "cannot write " + path + ": " +
             (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno));
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ftruncate(fd, 0) != 0 ||
      !(w->file_ = fdopen(fd, "wb"))) {
    if (why) *why = "cannot write " + path + ": it is not a plain file";
    close(fd);
    return nullptr;
  }
  w->path_ = path;
  w->deflate_ = std::make_unique<Deflate>();
  // Fast compression: a screenshot is taken mid-game and should not hold it up.
  if (deflateInit(&w->deflate_->z, 3) != Z_OK) {
    if (why) *why = "cannot write " + path + ": no memory to compress";
    return nullptr;
  }
  w->deflate_->started = true;
  const size_t row = static_cast<size_t>(width) * 4;
  w->prev_.assign(row, 0);
  w->line_.resize(row + 1);
  w->out_.resize(kOutChunk);
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  uint8_t ihdr[13] = {};
  put32(ihdr, static_cast<uint32_t>(width));
  put32(ihdr + 4, static_cast<uint32_t>(height));
  ihdr[8] = 8;  // bits per channel
  ihdr[9] = 6;  // RGBA
  w->ok_ = std::fwrite(kSignature, 1, sizeof kSignature, w->file_) == sizeof kSignature &&
           w->chunk("IHDR", ihdr, sizeof ihdr);
  if (!w->ok_) {
    if (why) *why = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return w;
}

PngWriter::~PngWriter() {
  if (file_) std::fclose(file_);
  if (!finished_ && !path_.empty()) std::remove(path_.c_str());
}

bool PngWriter::chunk(const char type[4], const uint8_t* data, size_t size) {
  uint8_t head[8];
  put32(head, static_cast<uint32_t>(size));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0, head + 4, 4);
  if (size) crc = crc32(crc, data, static_cast<uInt>(size));
  uint8_t tail[4];
  put32(tail, static_cast<uint32_t>(crc));
  return std::fwrite(head, 1, 8, file_) == 8 &&
         (!size || std::fwrite(data, 1, size, file_) == size) &&
         std::fwrite(tail, 1, 4, file_) == 4;
}

bool PngWriter::flush_output(bool last) {
  z_stream& z = deflate_->z;
  int status = Z_OK;
  do {
    z.next_out = out_.data();
    z.avail_out = static_cast<uInt>(out_.size());
    status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (status == Z_STREAM_ERROR) return false;
    const size_t made = out_.size() - z.avail_out;
    if (made && !chunk("IDAT", out_.data(), made)) return false;
  } while (z.avail_out == 0 || (last && status != Z_STREAM_END));
  return true;
}

bool PngWriter::add_rows(const uint8_t* rgba, int rows) {
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int r = 0; r < rows && ok_ && rows_done_ < height_; ++r, ++rows_done_) {
    // Paeth prediction from the pixel to the left, above and above-left.
    const uint8_t* cur = rgba + static_cast<size_t>(r) * row;
    line_[0] = 4;
    for (size_t i = 0; i < row; ++i) {
      const int a = i >= 4 ? cur[i - 4] : 0, b = prev_[i], c = i >= 4 ? prev_[i - 4] : 0;
      line_[i + 1] = static_cast<uint8_t>(cur[i] - paeth(a, b, c));
    }
    std::memcpy(prev_.data(), cur, row);
    deflate_->z.next_in = line_.data();
    deflate_->z.avail_in = static_cast<uInt>(line_.size());
    ok_ = flush_output(false);
  }
  return ok_;
}

bool PngWriter::finish(std::string* why) {
  if (ok_ && rows_done_ != height_) {
    if (why) *why = "cannot write " + path_ + ": the picture is incomplete";
    return false;
  }
  ok_ = ok_ && flush_output(true) && chunk("IEND", nullptr, 0);
  const int closed = std::fclose(file_);
  file_ = nullptr;
  if (!ok_ || closed != 0) {
    if (why) *why = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  finished_ = true;
  return true;
}

bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
               std::string* why) {
  if (rgba.size() < static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4) {
    if (why) *why = "nothing to write";
    return false;
  }
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  auto w = PngWriter::open(path, width, height, why);
  if (!w) return false;
  if (!w->add_rows(rgba.data(), height)) {
    if (why) *why = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return w->finish(why);
}

bool read_png(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) return false;
  rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace manja::sdl
