/*
 * Opens an SDL window with a current GL context and reports its drawable size. open starts video,
 * sets the GL attributes, then makes the window and the context; the destructor takes these down
 * in reverse. An offscreen window skips swaps and fullscreen and reports its size from stored
 * numbers.
 */
#include "backends/sdl/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace manja::sdl {

bool wants_gles() {
#ifdef __EMSCRIPTEN__
  return true;  // WebGL 2
#else
  const char* e = std::getenv("MANJA_GLES");
  return e && std::string(e) == "1";
#endif
}

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string* why) {
  auto fail = [why](const std::string& what) {
    if (why) *why = what + ": " + SDL_GetError();
    return nullptr;
  };
  // The offscreen driver must be chosen before video starts; a window from the same
  // process keeps whichever started first.
  if (o.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("RENDER: video does not start");
  const bool es = wants_gles();
  // SDL reads these attributes when it makes the window and the context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (o.offscreen)
    flags |= SDL_WINDOW_HIDDEN;
  else
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Owned from here on, so when the context fails the destructor closes the window and video.
  std::unique_ptr<Window> w(new Window());
  w->offscreen_ = o.offscreen;
  w->fullscreen_ = o.fullscreen && !o.offscreen;
  w->off_w_ = o.width;
  w->off_h_ = o.height;
  // Offscreen frames go to a framebuffer of their own; the window's surface only holds the
  // context, so it stays tiny.
  const int surface_w = o.offscreen ? 16 : o.width, surface_h = o.offscreen ? 16 : o.height;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                surface_w, surface_h, flags);
  // Without a window the destructor does not quit video, so it is done here.
  if (!w->window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("RENDER: no window");
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_)
    return fail(es ? "RENDER: no OpenGL ES 3.0 context" : "RENDER: no OpenGL 3.3 context");
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent.
  if (!o.offscreen) SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) {
    SDL_DestroyWindow(window_);
    // SDL counts the starts of a subsystem: this gives back the one from open, and other windows
    // keep video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::swap() {
  if (!offscreen_) SDL_GL_SwapWindow(window_);
}

int Window::width() const {
  if (offscreen_) return off_w_;
  int w = 0, h = 0;
  // On a high-DPI screen this can exceed the window's size: 1280 wide at scale 2 gives 2560.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  if (offscreen_) return off_h_;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::resize(int width, int height) {
  off_w_ = width;
  off_h_ = height;
  // Takes window units, not the pixels that width() and height() return.
  if (!offscreen_) SDL_SetWindowSize(window_, width, height);
}

void Window::toggle_fullscreen() {
  if (offscreen_) return;
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace manja::sdl
