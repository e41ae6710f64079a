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
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace manja::sdl {
namespace {

// libpng reports a failure (a short write among them) by jumping back to the setjmp of the
// call in progress: each call gets a function of its own with nothing to unwind, which
// answers false then.
[[noreturn]] void on_png_error(png_structp png, png_const_charp) {
  // libpng's error handler must not return; the 1 makes the waiting setjmp test true.
  png_longjmp(png, 1);
}

bool start_png(png_structp png, png_infop info, FILE* file, int width, int height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Up prediction and the fastest compression: a screenshot is taken mid-game and should
  // not hold it up. Against Paeth at level 3 it takes about two thirds of the time for a
  // file a tenth larger.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  return true;
}

bool write_png_rows(png_structp png, const uint8_t* rgba, size_t row_bytes, int rows) {
  // Set again here because the jump target of an earlier call died when that call returned.
  if (setjmp(png_jmpbuf(png))) return false;
  for (int r = 0; r < rows; ++r) png_write_row(png, rgba + static_cast<size_t>(r) * row_bytes);
  return true;
}

bool end_png(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_write_end(png, info);
  return true;
}

}  // namespace

struct PngWriter::Png {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Also copes with a half-made pair, where one or both pointers are still null.
  ~Png() { png_destroy_write_struct(&png, &info); }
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
  // The file is emptied only once it is known to be a plain one, which is why the open above does
  // not truncate. If fdopen succeeds, the stream owns the descriptor; the close below runs only
  // when no stream took it.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ftruncate(fd, 0) != 0 ||
      !(w->file_ = fdopen(fd, "wb"))) {
    if (why) *why = "cannot write " + path + ": it is not a plain file";
    close(fd);
    return nullptr;
  }
  // Set only now: the destructor removes whatever path_ names, so the refusals above leave an
  // existing file in place.
  w->path_ = path;
  w->png_ = std::make_unique<Png>();
  Png& p = *w->png_;
  p.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, nullptr);
  if (p.png) p.info = png_create_info_struct(p.png);
  if (!p.info) {
    if (why) *why = "cannot write " + path + ": no memory to compress";
    return nullptr;
  }
  // From here a failure destroys the writer, which closes and removes the file.
  w->ok_ = start_png(p.png, p.info, w->file_, width, height);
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

bool PngWriter::add_rows(const uint8_t* rgba, int rows) {
  // Rows past the height are ignored: with 704 of 720 done, a call with 32 writes 16.
  const int n = std::min(rows, height_ - rows_done_);
  if (ok_ && n > 0) {
    ok_ = write_png_rows(png_->png, rgba, static_cast<size_t>(width_) * 4, n);
    rows_done_ += n;
  }
  return ok_;
}

bool PngWriter::finish(std::string* why) {
  // The file stays open on this path; the destructor closes and removes it.
  if (ok_ && rows_done_ != height_) {
    if (why) *why = "cannot write " + path_ + ": the picture is incomplete";
    return false;
  }
  ok_ = ok_ && end_png(png_->png, png_->info);
  // Closing flushes the buffered bytes, so a full disk may show only here. It happens even after
  // an earlier failure, and clearing file_ keeps the destructor from closing it twice.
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
  // A 2 by 2 picture needs 16 bytes. Negative sizes count as 0 here and are refused by open.
  if (rgba.size() < static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4) {
    if (why) *why = "nothing to write";
    return false;
  }
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // An error here is not reported by itself: if the folder is still missing, open fails with the
  // reason.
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
  // The 4 asks for RGBA whatever the file holds; channels receives the file's own count and is not
  // used.
  unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) return false;
  rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace manja::sdl
