#pragma once
// The SDL window with its OpenGL 3.3 core (or ES 3.0) context: a real resizable window with vsync,
// or an invisible one on SDL's offscreen driver (EGL) for screenshots without a display.
#include <memory>
#include <string>

struct SDL_Window;

namespace manja::sdl {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;
  bool vsync = true;
  std::string title = "Manja";
};

// Whether windows get an OpenGL ES 3.0 context instead of OpenGL 3.3 core: always in the
// browser (WebGL 2), and on the desktop with MANJA_GLES=1 (to check the ES path there).
bool wants_gles();

class Window {
 public:
  // Null with the reason when SDL, the window or the GL context cannot start.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string* why);
  ~Window();
  Window(const Window&) = delete;

  void swap();
  // Pixels of the drawable area (what the renderer fills).
  int width() const;
  int height() const;
  void resize(int width, int height);
  void toggle_fullscreen();
  bool fullscreen() const { return fullscreen_; }
  bool offscreen() const { return offscreen_; }
  SDL_Window* handle() const { return window_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool offscreen_ = false;
  int off_w_ = 0, off_h_ = 0;
};

}  // namespace manja::sdl
