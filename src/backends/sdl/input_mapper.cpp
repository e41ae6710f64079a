/*
 * Translates SDL events into the engine's input: mouse, touch, wheel, keys and one game
 * controller. handle() takes events one at a time and returns whether it used them. The left stick
 * is only stored there, and update() passes it on before it updates the interface. Positions
 * become drawable pixels through the sizes given to set_view(), so those must follow the window.
 */
#include "backends/sdl/input_mapper.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace manja::sdl {
namespace {

using engine::Key;
using engine::PadButton;

// Finger ids are masked to be non-negative, which keeps -1 free for the mouse.
constexpr long kMouse = -1;
constexpr float kDeadZone = 0.2f;

float stick(Sint16 v) {
  // The clamp is for -32768, which would come out just below -1.
  const float f = std::clamp(v / 32767.0f, -1.0f, 1.0f);
  // There is no rescaling past the dead zone: 6000 gives about 0.18 and becomes 0, while 8000
  // passes as about 0.24.
  return std::abs(f) < kDeadZone ? 0 : f;
}

// Goes by keycode, so letters follow the user's keyboard layout. Keys not listed become None,
// which handle() reports as unused.
Key key_of(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_j:
      return Key::J;
    case SDLK_l:
      return Key::L;
    case SDLK_p:
      return Key::P;
    case SDLK_s:
      return Key::S;
    case SDLK_w:
      return Key::W;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_PLUS:
    // The keycode ignores Shift, so a plus typed as Shift and equals arrives as equals.
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      return Key::None;
  }
}

PadButton pad_of(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    default:
      return PadButton::None;
  }
}

}  // namespace

InputMapper::~InputMapper() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void InputMapper::set_view(int pw, int ph, int ww, int wh) {
  // At least 1 each, since from_window() divides by the window's size.
  pw_ = std::max(1, pw), ph_ = std::max(1, ph), ww_ = std::max(1, ww), wh_ = std::max(1, wh);
}

// With a 1600x1200 drawable in an 800x600 window, the point (200, 150) becomes (400, 900).
engine::Vec2 InputMapper::from_window(float x, float y) const {
  // Window points, y down -> drawable pixels, y up (the interface's screen space).
  return {x * pw_ / ww_, ph_ - y * ph_ / wh_};
}

// Makes a button of an axis: pressed above 16000, roughly half way. Further events on the same
// side of that value are dropped, so a steady pull gives one press and one release.
void InputMapper::trigger(bool right, Sint16 value) {
  const bool on = value > 16000;
  bool& state = right ? pull_trigger_ : loose_trigger_;
  if (on == state) return;
  state = on;
  engine_.ui_input().pad_button(engine_.world(),
                                right ? PadButton::RightTrigger : PadButton::LeftTrigger, on);
}

bool InputMapper::handle(const SDL_Event& e) {
  auto& ui = engine_.ui_input();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can also report touches as mouse events; taking those too would count a finger twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      const auto p = from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        ui.pointer_down(kMouse, p);
      else
        ui.pointer_up(kMouse, p);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      const auto p = from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      engine_.input().set_pointer_position(p);
      ui.pointer_move(kMouse, p);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch points are 0..1 of the window.
      const engine::Vec2 p{e.tfinger.x * pw_, ph_ - e.tfinger.y * ph_};
      // Keeps the low 31 bits, which fit a long of any size and cannot meet kMouse.
      const long id = static_cast<long>(e.tfinger.fingerId & 0x7fffffff);
      if (e.type == SDL_FINGERDOWN)
        ui.pointer_down(id, p);
      else if (e.type == SDL_FINGERMOTION)
        ui.pointer_move(id, p);
      else
        ui.pointer_up(id, p);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      // Sideways scrolling is added to the vertical, so either moves the interface. The position
      // comes from SDL_GetMouseState() in window points and needs the same conversion as a click.
      ui.wheel(engine_.world(), static_cast<float>(e.wheel.y + e.wheel.x),
               from_window(static_cast<float>(mx), static_cast<float>(my)));
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key k = key_of(e.key.keysym.sym);
      if (k == Key::None) return false;
      ui.key(engine_.world(), k, e.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal event it is an instance id, hence the
      // look-up there. While one controller is open, others are ignored.
      if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        // An unplugged stick sends no return to centre, so update() would go on passing its last
        // tilt.
        stick_ = {0, 0};
      }
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = stick(e.caxis.value);
      // SDL's y axis grows downwards; the sign is turned so that up is positive, as for positions.
      if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -stick(e.caxis.value);
      if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) trigger(true, e.caxis.value);
      if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) trigger(false, e.caxis.value);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const PadButton b = pad_of(e.cbutton.button);
      if (b == PadButton::None) return false;
      ui.pad_button(engine_.world(), b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    default:
      return false;
  }
}

// The stick is sent on every call because SDL reports an axis only when it changes, and a stick
// held still must keep counting.
void InputMapper::update() {
  engine_.ui_input().pad_stick(stick_);
  engine_.ui_input().update(engine_.world());
}

bool InputMapper::has_rumble() const {
  return pad_ && SDL_GameControllerHasRumble(pad_);
}

void InputMapper::rumble(float low, float high, int ms) {
  // Strengths run from 0 to 1, and 0.5 becomes 32767 of 65535; beyond that range they would not
  // fit Uint16. Without a controller nothing happens.
  if (pad_)
    SDL_GameControllerRumble(pad_, static_cast<Uint16>(low * 0xffff),
                             static_cast<Uint16>(high * 0xffff), static_cast<Uint32>(ms));
}

}  // namespace manja::sdl
