// Screenshots are written a band of rows at a time; what is read back is what was drawn,
// and a failed write leaves no file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "../support/files.h"
#include "backends/sdl/png_file.h"

namespace manja::sdl {
namespace {

namespace fs = std::filesystem;

using test_support::read_bytes;
using test_support::TempDir;
using test_support::write_bytes;

std::vector<uint8_t> noise(int w, int h) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  uint32_t s = 12345;
  for (auto& b : px) b = static_cast<uint8_t>((s = s * 1103515245u + 12345u) >> 24);
  return px;
}

TEST(Png, ReadsBackWhatWasWrittenInBandsOfAnySize) {
  TempDir folder;
  const fs::path dir = folder / "nested";
  fs::create_directories(dir);
  for (auto [w, h, band] : {std::tuple{1, 1, 1}, {37, 23, 5}, {640, 3, 2}, {300, 200, 64}}) {
    const auto px = noise(w, h);
    const std::string path = (dir / ("p" + std::to_string(w) + ".png")).string();
    std::string why;
    auto png = PngWriter::open(path, w, h, &why);
    ASSERT_TRUE(png) << why;
    for (int top = 0; top < h; top += band)
      ASSERT_TRUE(
          png->add_rows(px.data() + static_cast<size_t>(top) * w * 4, std::min(band, h - top)));
    ASSERT_TRUE(png->finish(&why)) << why;
    int rw = 0, rh = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(read_png(path, rw, rh, back)) << path;
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_TRUE(back == px) << w << "x" << h;
  }
}

// A screenshot goes where it is named and nowhere else: not through a link to another file,
// not into a pipe that would hold it up, not into a folder it had to make.
TEST(Png, WritesOnlyAPlainFileInAFolderThatExists) {
  TempDir places;
  const fs::path& dir = places.path();
  write_bytes(dir / "victim.txt", "keep me");
  fs::create_symlink(dir / "victim.txt", dir / "link.png");
  ASSERT_EQ(mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  for (const char* name : {"link.png", "pipe.png", "missing/shot.png"}) {
    SCOPED_TRACE(name);
    std::string why;
    EXPECT_FALSE(PngWriter::open((dir / name).string(), 4, 4, &why));
    EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
  }
  EXPECT_EQ(read_bytes(dir / "victim.txt"), "keep me");
  EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(Png, FailuresSayWhyAndLeaveNoFile) {
  std::string why;
  EXPECT_FALSE(PngWriter::open("/proc/no-such/dir/x.png", 4, 4, &why));
  EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
  EXPECT_FALSE(write_png("/tmp/x.png", 4, 4, std::vector<uint8_t>(8), &why));
  EXPECT_EQ(why, "nothing to write");

  TempDir dir;
  const std::string path = (dir / "half.png").string();
  {
    auto png = PngWriter::open(path, 4, 4, &why);
    ASSERT_TRUE(png);
    const auto px = noise(4, 2);
    ASSERT_TRUE(png->add_rows(px.data(), 2));
    EXPECT_FALSE(png->finish(&why));
    EXPECT_NE(why.find("incomplete"), std::string::npos) << why;
  }
  EXPECT_FALSE(fs::exists(path));
  {
    auto png = PngWriter::open(path, 4, 4, &why);
    ASSERT_TRUE(png);
  }  // dropped before its rows: the file goes
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace manja::sdl
