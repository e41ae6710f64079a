// Writing one screenshot as the offscreen renderer does, a band of 32 rows at a time: the time
// it takes, the file's size and the heap the writer holds while it writes (it must stay a few
// rows' worth, never a frame's). The picture is the gameplay reference (640x360) drawn twice
// as large, the window's default size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/sdl/png_file.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

const Picture& gameplay() {
  static const Picture p = [] {
    Picture small, q;
    const fs::path ref =
        fs::path(__FILE__).parent_path() / "../tests/frontend/reference/gameplay.png";
    if (!manja::sdl::read_png(ref.string(), small.width, small.height, small.rgba)) return q;
    q.width = small.width * 2;
    q.height = small.height * 2;
    q.rgba.resize(static_cast<size_t>(q.width) * q.height * 4);
    for (int y = 0; y < q.height; ++y)
      for (int x = 0; x < q.width; ++x)
        std::copy_n(&small.rgba[(static_cast<size_t>(y / 2) * small.width + x / 2) * 4], 4,
                    &q.rgba[(static_cast<size_t>(y) * q.width + x) * 4]);
    return q;
  }();
  return p;
}

void BM_ScreenshotWrite(benchmark::State& state) {
  const Picture& p = gameplay();
  if (p.rgba.empty()) {
    state.SkipWithError("no reference picture");
    return;
  }
  manja::bench::ScratchDir dir;
  if (dir.path().empty()) return state.SkipWithError("no scratch folder");
  const std::string path = (dir.path() / "shot.png").string();
  constexpr int kBand = 32;
  const size_t row = static_cast<size_t>(p.width) * 4;
  size_t held = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    std::string why;
    auto png = manja::sdl::PngWriter::open(path, p.width, p.height, &why);
    if (!png) {
      state.SkipWithError(why.c_str());
      return;
    }
    for (int top = 0; top < p.height; top += kBand) {
      png->add_rows(p.rgba.data() + top * row, std::min(kBand, p.height - top));
      held = std::max(held, mallinfo2().uordblks - before);
    }
    if (!png->finish(&why)) {
      state.SkipWithError(why.c_str());
      return;
    }
  }
  state.counters["file_kB"] = static_cast<double>(fs::file_size(path)) / 1024;
  state.counters["held_kB"] = static_cast<double>(held) / 1024;
  state.counters["frame_kB"] = static_cast<double>(p.rgba.size()) / 1024;
}
BENCHMARK(BM_ScreenshotWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
