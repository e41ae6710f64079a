#pragma once
// Turns SDL events into what a player does to the game: pointers (mouse and every touch
// finger) press, drag and release the controls under them as the last frame drew them;
// keys and the gamepad steer, pull, let out, tap, set the string length, go back and pause.
//   arrows/WASD or left stick   steer (the "Horizontal" and "Vertical" axes)
//   J / right trigger           hold BT_Khech (pull)      L / left trigger  hold BT_Dhil
//   Space / A                   Patch_Button              wheel, + and -    KiteFly_Slider
//   Esc / B / Android back      the back key              P / Start         pause or resume
#include <SDL2/SDL_events.h>

#include <functional>
#include <map>
#include <set>

#include "backends/sdl/ui_pass.h"
#include "engine/engine.h"

typedef struct _SDL_GameController SDL_GameController;

namespace manja::sdl {

class InputMapper {
 public:
  InputMapper(engine::Engine& engine, UiPass& ui) : engine_(engine), ui_(ui) {}
  ~InputMapper();

  // The drawable size in pixels and the window size in points (they differ on high-DPI).
  void set_view(int pixel_w, int pixel_h, int window_w, int window_h);
  // Returns whether the event was taken.
  bool handle(const SDL_Event& e);
  // Once a frame before the engine steps: keyboard and stick to the axes.
  void update();
  // What a click on an ad's close or skip control does; true when it ended an ad.
  void set_ad_close(std::function<bool()> close) { ad_close_ = std::move(close); }
  bool has_rumble() const;
  SDL_GameController* controller() const { return pad_; }

 private:
  struct Pointer {
    HitKind kind = HitKind::Blocker;
    engine::Handle object;
    engine::Vec2 down{0, 0}, last{0, 0};
    float scale = 1;
    bool scrolling = false;
    engine::Handle list;  // the list under the pointer, if any
  };
  void pointer_down(long id, engine::Vec2 px);
  void pointer_move(long id, engine::Vec2 px);
  void pointer_up(long id, engine::Vec2 px);
  void key(SDL_Keycode k, bool down, bool repeat);
  void hold(const char* button, bool down);
  void tap(const char* button);
  void string_length(float notches);
  void pause_toggle();
  engine::Vec2 from_window(float x, float y) const;

  engine::Engine& engine_;
  UiPass& ui_;
  std::map<long, Pointer> pointers_;
  std::set<SDL_Keycode> keys_;
  SDL_GameController* pad_ = nullptr;
  float stick_x_ = 0, stick_y_ = 0;
  bool pull_trigger_ = false, loose_trigger_ = false;
  engine::Vec2 written_{0, 0};
  std::function<bool()> ad_close_;
  int pw_ = 1280, ph_ = 720, ww_ = 1280, wh_ = 720;
};

}  // namespace manja::sdl
