#include "backends/sdl/input_mapper.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"

namespace manja::sdl {
namespace {

constexpr long kMouse = -1;
constexpr float kDragToScroll = 12;  // pixels before a press on a list item becomes a scroll
constexpr float kDeadZone = 0.2f;

template <typename T>
T* component(engine::Handle h) {
  auto* o = dynamic_cast<engine::GameObject*>(engine::handles::resolve(h));
  return o && o->active_in_hierarchy() ? o->get_component<T>() : nullptr;
}

template <typename T>
T* shown_control(engine::World& world, const char* name) {
  for (auto* o : world.find_all(name))
    if (o->active_in_hierarchy())
      if (auto* c = o->get_component<T>(); c && c->usable()) return c;
  return nullptr;
}

float stick(Sint16 v) {
  const float f = std::clamp(v / 32767.0f, -1.0f, 1.0f);
  return std::abs(f) < kDeadZone ? 0 : f;
}

void slide_to(engine::Slider& s, const engine::Rect& r, engine::Vec2 p) {
  const bool vertical = r.size().y > r.size().x;
  const float k = vertical ? (p.y - r.min.y) / std::max(1.0f, r.size().y)
                           : (p.x - r.min.x) / std::max(1.0f, r.size().x);
  s.set_value(s.min_value() + std::clamp(k, 0.0f, 1.0f) * (s.max_value() - s.min_value()));
}

}  // namespace

InputMapper::~InputMapper() {
  if (pad_) SDL_GameControllerClose(pad_);
}

void InputMapper::set_view(int pw, int ph, int ww, int wh) {
  pw_ = std::max(1, pw), ph_ = std::max(1, ph), ww_ = std::max(1, ww), wh_ = std::max(1, wh);
}

engine::Vec2 InputMapper::from_window(float x, float y) const {
  // Window points, y down -> drawable pixels, y up (the interface's screen space).
  return {x * pw_ / ww_, ph_ - y * ph_ / wh_};
}

bool InputMapper::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      pointer_down(kMouse,
                   from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      engine_.input().set_pointer_position(
          from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      pointer_move(kMouse,
                   from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      pointer_up(kMouse,
                 from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch points are 0..1 of the window.
      const engine::Vec2 p{e.tfinger.x * pw_, ph_ - e.tfinger.y * ph_};
      const long id = static_cast<long>(e.tfinger.fingerId & 0x7fffffff);
      if (e.type == SDL_FINGERDOWN)
        pointer_down(id, p);
      else if (e.type == SDL_FINGERMOTION)
        pointer_move(id, p);
      else
        pointer_up(id, p);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      const engine::Vec2 p = from_window(static_cast<float>(mx), static_cast<float>(my));
      for (const auto& h : ui_.hits())
        if (h.kind == HitKind::Scroll && h.screen.contains(p)) {
          ui_.scroll(h.object, -(e.wheel.y + e.wheel.x) * 120.0f);
          return true;
        }
      string_length(static_cast<float>(e.wheel.y));
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        stick_x_ = stick_y_ = 0;
      }
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick_x_ = stick(e.caxis.value);
      if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick_y_ = -stick(e.caxis.value);
      if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT || axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const bool on = e.caxis.value > 16000;
        bool& state = axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? pull_trigger_ : loose_trigger_;
        if (on != state) {
          state = on;
          hold(axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? "BT_Khech" : "BT_Dhil", on);
        }
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          tap("Patch_Button");
          break;
        case SDL_CONTROLLER_BUTTON_B:
          engine_.input().press_back();
          break;
        case SDL_CONTROLLER_BUTTON_START:
          pause_toggle();
          break;
        default:
          break;
      }
      return true;
    default:
      return false;
  }
}

void InputMapper::pointer_down(long id, engine::Vec2 px) {
  Pointer p;
  p.down = p.last = px;
  bool taken = false;
  for (const auto& h : ui_.hits()) {
    if (!h.screen.contains(px)) continue;
    if (h.kind == HitKind::Scroll) {
      if (!p.list) p.list = h.object;
      continue;
    }
    if (taken) continue;  // the topmost control takes the press; keep looking for a list
    taken = true;
    p.kind = h.kind;
    p.object = h.object;
    p.scale = h.canvas_scale;
    if (h.kind == HitKind::Button) {
      if (auto* b = component<engine::Button>(h.object)) b->press();
    } else if (h.kind == HitKind::Slider) {
      if (auto* s = component<engine::Slider>(h.object); s && s->usable())
        slide_to(*s, h.screen, px);
    } else if (h.kind == HitKind::Joystick) {
      if (auto* j = component<engine::Joystick>(h.object)) j->pointer_down(px / h.canvas_scale);
    }
    if (h.kind == HitKind::Blocker || h.kind == HitKind::AdClose) break;
  }
  pointers_[id] = p;
}

void InputMapper::pointer_move(long id, engine::Vec2 px) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  const engine::Vec2 delta = px - p.last;
  p.last = px;
  if (p.list && !p.scrolling && std::abs(px.x - p.down.x) > kDragToScroll) {
    // The press turns into a scroll: the item under it lets go without a click.
    p.scrolling = true;
    if (p.kind == HitKind::Button)
      if (auto* b = component<engine::Button>(p.object)) b->release();
    p.object = {};
  }
  if (p.scrolling) {
    ui_.scroll(p.list, -delta.x / p.scale);
    return;
  }
  if (p.kind == HitKind::Slider) {
    for (const auto& h : ui_.hits())
      if (h.object == p.object)
        if (auto* s = component<engine::Slider>(p.object); s && s->usable())
          slide_to(*s, h.screen, px);
  } else if (p.kind == HitKind::Joystick) {
    if (auto* j = component<engine::Joystick>(p.object); j && j->held()) j->drag(px / p.scale);
  }
}

void InputMapper::pointer_up(long id, engine::Vec2 px) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  const Pointer p = it->second;
  pointers_.erase(it);
  if (p.kind == HitKind::Button && p.object) {
    if (auto* b = component<engine::Button>(p.object)) {
      b->release();
      // A click needs the release over the same control.
      for (const auto& h : ui_.hits())
        if (h.object == p.object && h.screen.contains(px)) {
          b->click();
          break;
        }
    }
  } else if (p.kind == HitKind::Joystick) {
    if (auto* j = component<engine::Joystick>(p.object)) j->pointer_up();
  } else if (p.kind == HitKind::AdClose && ad_close_) {
    for (const auto& h : ui_.hits())
      if (h.kind == HitKind::AdClose && h.screen.contains(px) && h.screen.contains(p.down)) {
        ad_close_();
        break;
      }
  }
}

void InputMapper::key(SDL_Keycode k, bool down, bool repeat) {
  if (down)
    keys_.insert(k);
  else
    keys_.erase(k);
  if (repeat && k != SDLK_PLUS && k != SDLK_MINUS && k != SDLK_EQUALS && k != SDLK_KP_PLUS &&
      k != SDLK_KP_MINUS)
    return;
  switch (k) {
    case SDLK_j:
      hold("BT_Khech", down);
      break;
    case SDLK_l:
      hold("BT_Dhil", down);
      break;
    case SDLK_SPACE:
      if (down) tap("Patch_Button");
      break;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      if (down) string_length(1);
      break;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      if (down) string_length(-1);
      break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (down) engine_.input().press_back();
      break;
    case SDLK_p:
      if (down) pause_toggle();
      break;
    default:
      break;
  }
}

void InputMapper::hold(const char* name, bool down) {
  auto& world = engine_.world();
  if (down) {
    if (auto* b = shown_control<engine::Button>(world, name)) b->press();
  } else {
    for (auto* o : world.find_all(name))
      if (auto* b = o->get_component<engine::Button>(); b && b->pressed()) b->release();
  }
}

void InputMapper::tap(const char* name) {
  if (auto* b = shown_control<engine::Button>(engine_.world(), name)) b->click();
}

void InputMapper::string_length(float notches) {
  auto* s = shown_control<engine::Slider>(engine_.world(), "KiteFly_Slider");
  if (!s || notches == 0) return;
  const float step = (s->max_value() - s->min_value()) / 20;
  s->set_value(s->value() + notches * step);
}

void InputMapper::pause_toggle() {
  auto& world = engine_.world();
  if (auto* resume = shown_control<engine::Button>(world, "BT_Resume"))
    resume->click();
  else if (auto* pause = shown_control<engine::Button>(world, "BT_Pause"))
    pause->click();
}

void InputMapper::update() {
  auto held = [this](SDL_Keycode a, SDL_Keycode b) { return keys_.count(a) || keys_.count(b); };
  float x = stick_x_, y = stick_y_;
  if (held(SDLK_LEFT, SDLK_a)) x -= 1;
  if (held(SDLK_RIGHT, SDLK_d)) x += 1;
  if (held(SDLK_UP, SDLK_w)) y += 1;
  if (held(SDLK_DOWN, SDLK_s)) y -= 1;
  engine::Vec2 v{std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
  if (glm::length(v) > 1) v = glm::normalize(v);
  // Only changes are written, so a finger on the touch stick is not overridden.
  if (v != written_) {
    engine_.input().set_axis("Horizontal", v.x);
    engine_.input().set_axis("Vertical", v.y);
    written_ = v;
  }
}

bool InputMapper::has_rumble() const {
  return pad_ && SDL_GameControllerHasRumble(pad_);
}

}  // namespace manja::sdl
