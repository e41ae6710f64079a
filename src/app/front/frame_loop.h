#pragma once
// What the window's loop (play_window.cpp) and the page's (app/web) do alike each frame:
// events in, the size of the drawing, and the notice line under the game. Header-only, so
// the page takes it without linking the desktop's front end.
#include <SDL2/SDL.h>

#include <functional>
#include <string>

#include "backends/sdl/frame_renderer.h"
#include "backends/sdl/input_mapper.h"
#include "backends/sdl/window.h"
#include "engine/engine.h"

namespace manja::app {

inline constexpr double kNoticeSeconds = 2.5;

// The game stops looking at a player who has looked away: nothing stays held down.
inline void lose_focus(engine::Engine& engine) {
  engine.ui_input().release_all(engine.world());
  engine.set_focus(false);
}

inline bool toggles_fullscreen(const SDL_KeyboardEvent& k) {
  return k.keysym.sym == SDLK_F11 ||
         (k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT) != 0);
}

// Handles every waiting event: F11 or Alt+Enter toggles full screen, focus reaches the
// engine, the rest goes to the input. `also` sees each event first.
inline void pump_events(sdl::Window& window, engine::Engine& engine, sdl::InputMapper& input,
                        const std::function<void(const SDL_Event&)>& also = {}) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (also) also(e);
    if (e.type == SDL_KEYDOWN && toggles_fullscreen(e.key)) {
      window.toggle_fullscreen();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
      engine.set_focus(true);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
      lose_focus(engine);
    input.handle(e);
  }
}

// The drawing, the game's screen and the input's view follow the window, which may have
// changed size since the last frame; then the input is read for the frame.
inline void fit_to_window(sdl::Window& window, sdl::FrameRenderer& frame, engine::Engine& engine,
                          sdl::InputMapper& input) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window.handle(), &ww, &wh);
  frame.set_size(window.width(), window.height());
  engine.screen().width = window.width();
  engine.screen().height = window.height();
  input.set_view(window.width(), window.height(), ww, wh);
  input.update();
}

// What the player reads while saving fails: that progress is not kept, and why, in words.
inline std::string save_notice(const std::string& why) {
  std::string cause = "the save file cannot be written";
  if (why.find("QuotaExceeded") != std::string::npos)
    cause = "this browser's storage for the game is full";
  else if (why.find("disk is full") != std::string::npos)
    cause = "the disk is full";
  else if (why.find("holds a lock") != std::string::npos)
    cause = "another program is using the save file";
  else if (why.find("permission") != std::string::npos ||
           why.find("read-only") != std::string::npos)
    cause = "the save file is read-only";
  return "Cannot save your progress: " + cause + ". Still trying.";
}

// The line under the game, once a frame after its step: while saving fails, that (the game
// goes on and keeps trying; the player must know it is not being kept); else a service's
// notice for kNoticeSeconds after it changes.
class NoticeLine {
 public:
  std::string update(double now, const std::string& service_notice, const std::string& save_error) {
    if (service_notice != notice_) {
      notice_ = service_notice;
      until_ = now + kNoticeSeconds;
    }
    if (!save_error.empty()) return save_notice(save_error);
    return now < until_ ? notice_ : std::string();
  }

 private:
  std::string notice_;
  double until_ = 0;
};

}  // namespace manja::app
