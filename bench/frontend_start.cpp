// Cold start to the first drawn frame, offscreen, beside a bare SDL window that only clears
// with GL; and the peak memory of `manja play` drawing offscreen. Each iteration starts a
// fresh process (this program again, or manja), so nothing is warm.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/front/start_together.h"
#include "app/game_host.h"
#include "backends/sdl/offscreen.h"
#include "engine/log.h"
#include "platform/pref_backend.h"

extern char** environ;

namespace {

std::string self_path() {
  return std::filesystem::read_symlink("/proc/self/exe").string();
}

struct ChildRun {
  double seconds = 0;
  long peak_kb = 0;
  int status = -1;
};

// How a child is run besides its arguments: extra environment, a folder to run in, and a
// time after which it is stopped (SIGTERM: its peak memory is known all the same).
struct ChildSetup {
  std::vector<std::string> env;
  std::string dir;
  double stop_after = 0;
};

ChildRun run_child(const std::vector<std::string>& args, const ChildSetup& setup = {}) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_text(setup.env);
  for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  ChildRun r;
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // The child's own output (screenshot paths) stays out of the report.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  if (!setup.dir.empty()) posix_spawn_file_actions_addchdir_np(&quiet, setup.dir.c_str());
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return r;
  if (setup.stop_after > 0) {
    usleep(static_cast<useconds_t>(setup.stop_after * 1e6));
    kill(pid, SIGTERM);
  }
  int status = 0;
  rusage use{};
  wait4(pid, &status, 0, &use);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.peak_kb = use.ru_maxrss;
  // Stopped as asked counts as a clean end.
  r.status =
      setup.stop_after > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 0 : status;
  return r;
}

// A GL 3.3 core context on a hidden window of SDL's offscreen driver, closed with the object.
struct BareContext {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  BareContext(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
  }
  ~BareContext() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  explicit operator bool() const { return context != nullptr; }
};

// The children: a bare window that clears once, the least a drawn frame needs, and the
// game's first frame.
int bare_window() {
  BareContext bare(1280, 720);
  if (!bare) return 1;
  glClearColor(0.3f, 0.5f, 0.8f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Read back, as a screenshot of the first frame is.
  std::vector<uint8_t> frame(1280 * 720 * 4);
  glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  return 0;
}

// The least a frame of any textured game needs: one shader program, a 1280x720 target with
// depth, one blended, textured quad, read back. Its peak is the floor for drawing at all.
int textured_quad() {
  BareContext bare(16, 16);  // frames go to a framebuffer, as the game's offscreen ones do
  if (!bare) return 1;
  const char* vs =
      "#version 330 core\nlayout(location=0) in vec2 p;out vec2 uv;"
      "void main(){uv=p*0.5+0.5;gl_Position=vec4(p,0.5,1);}";
  const char* fs =
      "#version 330 core\nin vec2 uv;uniform sampler2D t;out vec4 o;"
      "void main(){o=texture(t,uv);}";
  GLuint prog = glCreateProgram();
  for (auto [kind, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    glAttachShader(prog, s);
  }
  glLinkProgram(prog);
  glUseProgram(prog);
  GLuint fbo = 0, rb[2] = {};
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(2, rb);
  glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1280, 720);
  glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 1280, 720);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
  glViewport(0, 0, 1280, 720);
  std::vector<uint8_t> pixels(64 * 64 * 4, 200);
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  std::vector<uint8_t> row(1280 * 4);
  glReadPixels(0, 360, 1280, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
  return row[0] > 0 ? 0 : 1;
}

// As `manja play` starts: the game is built, runs its first frame undrawn and paints what
// the next shows on a worker while the window opens; then the first frame is drawn.
int game_first_frame() {
  manja::engine::set_log_echo(false);
  auto r = manja::sdl::OffscreenRenderer::create(1280, 720);
  std::string why;
  auto started = manja::app::start_together(
      [] {
        return std::make_unique<manja::app::GameHost>(
            std::make_unique<manja::platform::MemoryPrefBackend>(), 1);
      },
      r->frame(), true, [&] { return r->start(&why); });
  if (!started.host || !started.opened) return 1;
  auto& host = *started.host;
  host.engine().set_renderer(&r->frame());
  host.step();
  r->device().finish();
  host.engine().set_renderer(nullptr);
  return 0;
}

// Runs the child once per iteration (`args_for` gives each run its arguments) and reports
// the mean time and the highest peak memory.
void report_runs(benchmark::State& state,
                 const std::function<std::vector<std::string>(int run)>& args_for,
                 const ChildSetup& setup = {}) {
  double total = 0;
  long peak = 0;
  int n = 0;
  for (auto _ : state) {
    const ChildRun run = run_child(args_for(n++), setup);
    if (run.status != 0) {
      state.SkipWithError("the child run failed (no offscreen drawing here?)");
      return;
    }
    state.SetIterationTime(run.seconds);
    total += run.seconds;
    peak = std::max(peak, run.peak_kb);
  }
  state.counters["ms"] = total / static_cast<double>(state.iterations()) * 1000;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024;
}

void report(benchmark::State& state, const std::vector<std::string>& args,
            const ChildSetup& setup = {}) {
  report_runs(
      state, [&](int) { return args; }, setup);
}

void BM_BareWindowFirstClear(benchmark::State& state) {
  report(state, {self_path(), "--child=bare"});
}
BENCHMARK(BM_BareWindowFirstClear)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_TexturedQuadFloor(benchmark::State& state) {
  report(state, {self_path(), "--child=quad"});
}
BENCHMARK(BM_TexturedQuadFloor)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_GameFirstFrame(benchmark::State& state) {
  report(state, {self_path(), "--child=game"});
}
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

std::string manja_path() {
  return (std::filesystem::path(self_path()).parent_path() / "manja").string();
}

// A folder of its own for each run of a child, removed afterwards.
struct Scratch {
  std::filesystem::path dir;
  explicit Scratch(const char* name) : dir(std::filesystem::temp_directory_path() / name) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// `manja play --screenshot-dir D --frames 1` on a fresh save: the whole command, from exec to
// the first frame written, beside BM_BareWindowFirstClear.
void BM_PlayFirstFrameProcess(benchmark::State& state) {
  Scratch s("manja-bench-first");
  report_runs(state, [&](int run) -> std::vector<std::string> {
    return {manja_path(),       "play",
            "--screenshot-dir", (s.dir / "shots").string(),
            "--frames",         "1",
            "--save-dir",       (s.dir / ("save" + std::to_string(run))).string()};
  });
}
BENCHMARK(BM_PlayFirstFrameProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// `manja play` drawing 600 frames of the home screen offscreen with screenshots: its peak
// resident memory.
void BM_PlayPeakMemory(benchmark::State& state) {
  Scratch s("manja-bench-shots");
  report(state, {manja_path(), "play", "--screenshot-dir", s.dir.string(), "--frames", "600",
                 "--save-dir", (s.dir / "save").string()});
}
BENCHMARK(BM_PlayPeakMemory)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The headless demo: a whole level played by the bot and drawn offscreen at 1280x720.
void BM_DrawnLevelPeakMemory(benchmark::State& state) {
  Scratch s("manja-bench-level");
  report(state, {manja_path(), "play", "--size", "1280x720"},
         {{"SDL_VIDEODRIVER=offscreen"}, s.dir.string(), 0});
}
BENCHMARK(BM_DrawnLevelPeakMemory)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// `manja play` in a real window for 6 s on the home screen (skipped without a display).
void BM_WindowPeakMemory(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display");
    return;
  }
  Scratch s("manja-bench-window");
  report(state,
         {manja_path(), "play", "--size", "1280x720", "--save-dir", (s.dir / "save").string()},
         {{}, s.dir.string(), 6});
}
BENCHMARK(BM_WindowPeakMemory)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--child=bare") == 0) return bare_window();
    if (std::strcmp(argv[i], "--child=game") == 0) return game_first_frame();
    if (std::strcmp(argv[i], "--child=quad") == 0) return textured_quad();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
