// The home and gameplay frames drawn offscreen (software GL here) at a laptop's, a desktop's
// and a phone's size: the engine's frame and the drawing, waited on until the GPU side is
// done. The software rasteriser gets two threads, as on a two-core machine, unless
// LP_NUM_THREADS says otherwise. Timed by the wall clock: most of a frame is spent on the
// rasteriser's threads, not the main one.
//
// "Fitted" frames are what a window shows: the scene's scale follows the frame's time as in
// the window's loop (sdl::SceneScaleController), warmed up first. "Full" frames keep the scene
// at full size. Counters: the scale reached, and pixels written per pixel of the frame
// (overdraw) in all and by part, counted in one frame after the timed ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/game_host.h"
#include "backends/sdl/offscreen.h"
#include "backends/sdl/scene_scale.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

namespace {

// CPU time of the whole process (every rasteriser thread too), in milliseconds: steadier
// than the wall clock on a machine shared with other work.
double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

using Reach = std::unique_ptr<manja::app::GameHost> (*)(int, int);

// One offscreen context for the program, as the game has one.
manja::sdl::OffscreenRenderer* renderer(benchmark::State& state) {
  static std::string why;
  static auto r = manja::sdl::OffscreenRenderer::open(1280, 720, &why);
  if (!r) state.SkipWithError(("no offscreen drawing: " + why).c_str());
  return r.get();
}

// A fresh game at this size, its home screen started.
std::unique_ptr<manja::app::GameHost> started(int w, int h) {
  manja::engine::set_log_echo(false);
  auto host = std::make_unique<manja::app::GameHost>(
      std::make_unique<manja::platform::MemoryPrefBackend>(), 5);
  host->engine().screen().width = w;
  host->engine().screen().height = h;
  for (int i = 0; i < 30; ++i) host->step();
  return host;
}

// The home screen of a returning player with nothing open: the wallet, the buttons, the
// weather row over the backdrop.
std::unique_ptr<manja::app::GameHost> at_home(int w, int h) {
  auto host = started(w, h);
  // The bonus and the wheel the first start opens, closed as a player would.
  for (const char* dialog : {"Spin_Canvas", "DailyReward_Canvas"})
    for (auto* o : host->engine().world().find_all(dialog)) o->set_active(false);
  for (int i = 0; i < 30; ++i) host->step();
  return host;
}

// A game that has flown 300 frames into a level.
std::unique_ptr<manja::app::GameHost> mid_level(int w, int h) {
  auto host = started(w, h);
  host->engine().scenes().load_scene("ZP_Kite_Fly");
  for (int i = 0; i < 300; ++i) host->step();
  return host;
}

// Whole frames of the game on the screen: the step, the drawing, the GPU side finished.
void whole_frames(benchmark::State& state, Reach reach, int w, int h, bool fitted) {
  auto* r = renderer(state);
  if (!r) return;
  r->resize(w, h);
  auto host = reach(w, h);
  auto& frame = r->frame();
  host->engine().set_renderer(&frame);
  const bool software = manja::sdl::is_software_gl(r->device().renderer_name());
  manja::sdl::SceneScaleController scale;
  frame.set_scene_scale(1);
  using clock = std::chrono::steady_clock;
  auto one = [&] {
    const auto t0 = clock::now();
    host->step();
    r->device().finish();
    const double ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    if (fitted && software) frame.set_scene_scale(scale.add_frame(ms));
  };
  // As long as the window's controller takes to settle from full size.
  if (fitted)
    for (int i = 0; i < 200; ++i) one();
  double scale_sum = 0;
  const double cpu0 = process_cpu_ms();
  for (auto _ : state) {
    one();
    scale_sum += frame.scene_scale();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = (process_cpu_ms() - cpu0) / n;
  state.counters["scale"] = scale_sum / n;
  frame.set_counting(true);
  host->step();
  frame.set_counting(false);
  const auto& od = frame.overdraw();
  state.counters["overdraw"] = od.total();
  state.counters["scene_od"] = od.scene;
  state.counters["ui_od"] = od.interface;
  host->engine().set_renderer(nullptr);
  frame.set_scene_scale(1);
}

// The drawing alone, the world held still, with the scene at a fixed scale (percent): what
// each step of the scale buys at this size.
void draw_only(benchmark::State& state, int w, int h) {
  auto* r = renderer(state);
  if (!r) return;
  r->resize(w, h);
  auto host = mid_level(w, h);
  r->frame().set_scene_scale(static_cast<float>(state.range(0)) / 100);
  const double cpu0 = process_cpu_ms();
  for (auto _ : state) {
    r->frame().render(host->engine().world());
    r->device().finish();
  }
  state.counters["cpu_ms"] = (process_cpu_ms() - cpu0) / static_cast<double>(state.iterations());
  r->frame().set_scene_scale(1);
}
// The scene drawn at full size and at the scales the window may step down to, in percent.
void draw_only_scales(benchmark::internal::Benchmark* b) {
  b->Arg(100)->Arg(85)->Arg(70)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
}
void BM_GameplayDrawOnly720p(benchmark::State& state) {
  draw_only(state, 1280, 720);
}
BENCHMARK(BM_GameplayDrawOnly720p)->Apply(draw_only_scales);
void BM_GameplayDrawOnly1080p(benchmark::State& state) {
  draw_only(state, 1920, 1080);
}
BENCHMARK(BM_GameplayDrawOnly1080p)->Apply(draw_only_scales);

// The fill floor: whole-frame layers of one magnified picture and nothing else, drawn as the
// 3D scene draws (opaque, depth-tested, filtered) or as the interface draws (blended), so a
// frame's time can be read against its overdraw: a frame of overdraw D costs at least D
// such layers.
void fill_layers(benchmark::State& state, int w, int h, bool as_scene) {
  auto* r = renderer(state);
  if (!r) return;
  r->resize(w, h);
  auto& dev = r->device();
  std::vector<uint8_t> px(256 * 256 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37 % 251);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  const manja::sdl::GpuTexture tex = dev.create_texture(256, 256, px.data());
  const int layers = static_cast<int>(state.range(0));
  std::vector<manja::sdl::Vertex> quad;
  for (int k = 0; k < layers; ++k) {
    // Near to far, as the opaque world is drawn: each layer behind the last.
    const float z = as_scene ? -0.9f + 0.3f * static_cast<float>(k) : 0;
    const manja::sdl::Vertex c[4] = {{-1, -1, z, 0, 0, 1, 1, 1, 1},
                                     {1, -1, z, 1, 0, 1, 1, 1, 1},
                                     {1, 1, z, 1, 1, 1, 1, 1, 1},
                                     {-1, 1, z, 0, 1, 1, 1, 1, 1}};
    quad.insert(quad.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
  }
  manja::sdl::DrawState s;
  s.depth_test = s.depth_write = s.opaque = s.filtered = as_scene;
  const double cpu0 = process_cpu_ms();
  for (auto _ : state) {
    dev.begin_frame(w, h, w, h, 0, 0, 0);
    dev.set_state(s);
    // Far to near for the interface (each over the last), one call per layer.
    for (int k = 0; k < layers; ++k)
      dev.draw({quad.begin() + k * 6, quad.begin() + k * 6 + 6}, tex);
    dev.end_scene();
    dev.finish();
  }
  state.counters["cpu_ms"] = (process_cpu_ms() - cpu0) / static_cast<double>(state.iterations());
  dev.destroy_texture(tex);
}

void register_frames() {
  struct Size {
    const char* name;
    int w, h;
  };
  struct Scene {
    const char* name;
    Reach reach;
  };
  const Size sizes[] = {
      {"1280x720", 1280, 720}, {"1920x1080", 1920, 1080}, {"1080x2340", 1080, 2340}};
  for (const Scene& scene : {Scene{"Home", at_home}, Scene{"Gameplay", mid_level}})
    for (const Size& size : sizes)
      for (bool fitted : {true, false}) {
        const std::string name =
            std::string("BM_") + scene.name + "Frame/" + size.name + (fitted ? "/fitted" : "/full");
        benchmark::RegisterBenchmark(name.c_str(),
                                     [scene, size, fitted](benchmark::State& st) {
                                       whole_frames(st, scene.reach, size.w, size.h, fitted);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3)
            ->UseRealTime();
      }
  for (const Size& size : sizes)
    for (bool as_scene : {true, false}) {
      const std::string name =
          std::string("BM_FillLayers/") + size.name + (as_scene ? "/scene" : "/interface");
      benchmark::RegisterBenchmark(
          name.c_str(),
          [size, as_scene](benchmark::State& st) { fill_layers(st, size.w, size.h, as_scene); })
          ->Arg(1)
          ->Arg(2)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(1)
          ->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
  // Before the driver loads: it reads this once.
  setenv("LP_NUM_THREADS", "2", 0);
  register_frames();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
