/*
 * Turns pointer, wheel, key and pad events into actions on the controls of the laid-out frame. A
 * press hit tests that frame and stores its target by handle under the pointer's id; moves and the
 * release work from that record, so a finger keeps its control after sliding off it. Keys and pad
 * buttons go through each_bound(), and the buttons they hold down are noted per key so that the
 * release can find them. Steering is kept as state and becomes axis values in update().
 */
#include "engine/ui/ui_input.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/slider_shape.h"
#include "engine/world.h"

namespace manja::engine {
namespace {

constexpr float kDragToScroll = 12;  // pixels before a press on a list item becomes a scroll
constexpr float kWheelUnits = 120;   // canvas units a wheel notch scrolls a list

template <typename T>
T* component(Handle h) {
  // Handles are resolved at each use, so a control that was hidden after the press comes back as
  // null and is left alone.
  auto* o = dynamic_cast<GameObject*>(handles::resolve(h));
  return o && o->active_in_hierarchy() ? o->get_component<T>() : nullptr;
}

void slide_to(Slider& s, const Rect& r, Vec2 p) {
  // A point a quarter of the way along the knob's travel sets 2.5 on a range of 0..10.
  s.set_value(s.min_value() + SliderShape(r).value_at(p) * (s.max_value() - s.min_value()));
}

bool is_back(Key k) {
  return k == Key::Escape || k == Key::Back;
}

bool has(const std::vector<Key>& keys, const std::set<Key>& held) {
  for (Key k : keys)
    if (held.count(k)) return true;
  return false;
}

void remember(std::vector<Handle>& held, Handle h) {
  if (std::find(held.begin(), held.end(), h) == held.end()) held.push_back(h);
}

// Lets go of what a key or pad button pressed, whatever now covers it.
void release_held(std::vector<Handle>& held) {
  for (Handle h : held)
    if (auto* b = component<Button>(h); b && b->pressed()) b->release();
  held.clear();
}

// The same, for the key or pad button `k` that went up.
template <typename K>
void let_go(std::map<K, std::vector<Handle>>& held, K k) {
  if (auto it = held.find(k); it != held.end()) {
    release_held(it->second);
    held.erase(it);
  }
}

}  // namespace

bool UiInput::reachable(Handle control) const {
  // Until there is a frame to ask, controls count as reachable.
  return !frame_ || frame_->reachable(control);
}

template <typename Fn>
void UiInput::each_bound(World& world, Fn&& fn) {
  // The callback returns true to go on to the next binding and false to stop. The object's state
  // is tested just before its turn, so one hidden or destroyed by an earlier callback is passed
  // over.
  for (Binding* b : world.find_objects_of_type<Binding>()) {
    GameObject* o = b->game_object();
    if (!o->active_in_hierarchy() || o->is_destroying() || !reachable(o->handle())) continue;
    if (!fn(*b, *o)) return;
  }
}

void UiInput::pointer_down(long id, Vec2 px) {
  Pointer p;
  p.down = p.last = px;
  if (frame_) {
    // The list is noted beside the control on top of it, because a press on an item may still turn
    // into a scroll.
    if (const HitRegion* list = frame_->list_at(px)) p.list = list->object;
    if (const HitRegion* top = frame_->top_at(px)) {
      p.kind = top->kind;
      p.object = top->object;
      p.scale = top->scale;
      p.origin = top->origin;
      if (top->kind == HitKind::Button) {
        if (auto* b = component<Button>(top->object)) b->press();
      } else if (top->kind == HitKind::Slider) {
        if (auto* s = component<Slider>(top->object); s && s->usable()) slide_to(*s, top->rect, px);
      } else if (top->kind == HitKind::Joystick) {
        // The stick works in canvas units, so the pixel position is taken from the canvas corner
        // and divided by its scale.
        if (auto* j = component<Joystick>(top->object)) j->pointer_down((px - p.origin) / p.scale);
      }
    }
  }
  // Stored even when nothing was hit, so a drag that began on an empty part of a list can scroll
  // it.
  pointers_[id] = p;
}

void UiInput::pointer_move(long id, Vec2 px) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  const Vec2 delta = px - p.last;
  p.last = px;
  // Only sideways travel from the press point counts: pressed at x = 100, the pointer starts a
  // scroll at 113 but not at 112.
  if (p.list && !p.scrolling && std::abs(px.x - p.down.x) > kDragToScroll) {
    // The press turns into a scroll: the item under it lets go without a click.
    p.scrolling = true;
    if (p.kind == HitKind::Button)
      if (auto* b = component<Button>(p.object)) b->release();
    // With the object cleared, pointer_up() finds no button to click.
    p.object = {};
  }
  if (p.scrolling) {
    // The row follows the finger: 24 pixels to the left at scale 2 add 12 units to the offset.
    if (auto* list = component<ScrollList>(p.list)) list->scroll_by(-delta.x / p.scale);
    return;
  }
  if (p.kind == HitKind::Slider && frame_) {
    // The slider's rectangle is looked up in the current frame, since the layout may have changed
    // during the drag.
    if (const HitRegion* r = frame_->region_of(p.object))
      if (auto* s = component<Slider>(p.object); s && s->usable()) slide_to(*s, r->rect, px);
  } else if (p.kind == HitKind::Joystick) {
    if (auto* j = component<Joystick>(p.object); j && j->held()) j->drag((px - p.origin) / p.scale);
  }
}

void UiInput::pointer_up(long id, Vec2 px) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied because the erase below destroys the stored record.
  const Pointer p = it->second;
  pointers_.erase(it);
  if (p.kind == HitKind::Button && p.object) {
    if (auto* b = component<Button>(p.object)) {
      b->release();
      // A click needs the release over the same control.
      const HitRegion* r = frame_ ? frame_->region_of(p.object) : nullptr;
      if (r && r->contains(px)) b->click();
    }
  } else if (p.kind == HitKind::Joystick) {
    if (auto* j = component<Joystick>(p.object)) j->pointer_up();
  }
}

void UiInput::wheel(World& world, float notches, Vec2 px) {
  if (notches == 0 || !std::isfinite(notches)) return;
  if (const HitRegion* list = frame_ ? frame_->list_at(px) : nullptr) {
    // A positive notch lowers the offset by 120 units. Over a list the wheel goes no further, so
    // no bound slider steps as well.
    if (auto* l = component<ScrollList>(list->object)) l->scroll_by(-notches * kWheelUnits);
    return;
  }
  step_slider(world, notches);
}

void UiInput::step_slider(World& world, float notches) {
  each_bound(world, [&](Binding& b, GameObject& o) {
    auto* s = o.get_component<Slider>();
    if (b.action != Binding::Action::Step || !b.wheel || !s || !s->usable()) return true;
    // The step is a fraction of the range: two notches with step 0.1 on 0..10 add 2. Returning
    // false then keeps the wheel from moving a second slider.
    s->set_value(s->value() + notches * b.step * (s->max_value() - s->min_value()));
    return false;
  });
}

void UiInput::key(World& world, Key k, bool down) {
  // Must be read before the key is inserted below, or a first press would look like a repeat.
  const bool repeat = down && keys_.count(k);
  if (down)
    keys_.insert(k);
  else
    keys_.erase(k);
  if (!down) {
    // Works from the noted handles and not from the bindings, which skip controls that are no
    // longer reachable.
    let_go(key_held_, k);
    return;
  }
  if (!repeat && is_back(k)) input().press_back();
  bool clicked = false;
  each_bound(world, [&](Binding& b, GameObject& o) {
    // A key in keys_down matches the binding too, and makes a Step go down instead of up.
    const bool up_key = std::find(b.keys_down.begin(), b.keys_down.end(), k) != b.keys_down.end();
    if (!b.has_key(k) && !up_key) return true;
    switch (b.action) {
      case Binding::Action::Hold:
        // Noted only if press() accepted it, so the key's release leaves other buttons alone.
        if (auto* btn = o.get_component<Button>(); btn && !repeat && btn->press())
          remember(key_held_[k], o.handle());
        break;
      case Binding::Action::Click:
        // A click that returns false leaves the key free for the next binding; after one succeeds,
        // no further button is clicked.
        if (auto* btn = o.get_component<Button>(); btn && !repeat && !clicked)
          clicked = btn->click();
        break;
      case Binding::Action::Step:
        // Repeats are let through here, so holding the key keeps the slider moving.
        if (auto* s = o.get_component<Slider>(); s && s->usable())
          s->set_value(s->value() +
                       (up_key ? -1.0f : 1.0f) * b.step * (s->max_value() - s->min_value()));
        break;
      // Steering depends on which keys are down together, so update() reads it from keys_.
      case Binding::Action::Steer:
        break;
    }
    return true;
  });
}

void UiInput::pad_button(World& world, PadButton pb, bool down) {
  if (pb == PadButton::B && down) input().press_back();
  if (!down) {
    let_go(pad_held_, pb);
    return;
  }
  bool clicked = false;
  each_bound(world, [&](Binding& b, GameObject& o) {
    if (!b.has_pad(pb)) return true;
    auto* btn = o.get_component<Button>();
    if (!btn) return true;
    if (b.action == Binding::Action::Hold) {
      // A button already down, say under a finger, is not noted, so letting go of the pad button
      // does not release it.
      if (!btn->pressed() && btn->press()) remember(pad_held_[pb], o.handle());
    } else if (b.action == Binding::Action::Click && !clicked) {
      clicked = btn->click();
    }
    return true;
  });
}

void UiInput::update(World& world) {
  each_bound(world, [&](Binding& b, GameObject& o) {
    auto* j = o.get_component<Joystick>();
    if (b.action != Binding::Action::Steer || !j || !j->is_active_and_enabled()) return true;
    // Keys add to the stick, and opposite keys cancel out.
    Vec2 v = b.pad_stick ? stick_ : Vec2{0, 0};
    if (has(b.left, keys_)) v.x -= 1;
    if (has(b.right, keys_)) v.x += 1;
    if (has(b.up, keys_)) v.y += 1;
    if (has(b.down, keys_)) v.y -= 1;
    v = glm::clamp(v, Vec2{-1, -1}, Vec2{1, 1});
    // Right and up together give (1, 1), shortened to about (0.71, 0.71) so that diagonals are no
    // stronger. Shorter vectors keep their length, and a zero one is never normalised.
    if (glm::length(v) > 1) v = glm::normalize(v);
    // Only changes are written, so a finger on the touch stick is not overridden.
    if (v != written_) {
      input().set_axis(j->horizontal_axis, v.x);
      input().set_axis(j->vertical_axis, v.y);
      written_ = v;
    }
    // The first usable stick with a Steer binding ends the search, so written_ is compared with
    // one source per update.
    return false;
  });
}

// Lets go of pointers, keys and pad buttons without clicking anything.
void UiInput::release_all(World& world) {
  for (auto& [id, p] : pointers_) {
    if (p.kind == HitKind::Button)
      if (auto* b = component<Button>(p.object); b && b->pressed()) b->release();
    if (p.kind == HitKind::Joystick)
      if (auto* j = component<Joystick>(p.object)) j->pointer_up();
  }
  pointers_.clear();
  // Loops over a copy, because key() erases from keys_.
  for (Key k : std::set<Key>(keys_)) key(world, k, false);
  for (auto& [pb, held] : pad_held_) release_held(held);
  pad_held_.clear();
  // The axes are not written here; update() does that once its vector differs from the last one
  // written.
  stick_ = {0, 0};
}

}  // namespace manja::engine
