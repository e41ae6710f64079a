#pragma once
// What a player does to the interface, from any backend: pointers (the mouse and every touch
// finger) press, drag and release the controls under them as the last drawn frame placed
// them; keys and pad controls drive the controls their scenes bound them to (see binding.h);
// the mouse wheel scrolls a list under it or steps a bound slider. Escape, a phone's back key
// and the pad's B are the back key. Backends translate their events and call these; the
// engine owns one (engine::ui_input()).
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/binding.h"
#include "engine/ui/ui_frame.h"

namespace manja::engine {

class World;

class UiInput {
 public:
  // The frame the player is looking at; pointers and keys act on what it shows.
  void set_frame(std::shared_ptr<const UiFrame> frame) { frame_ = std::move(frame); }
  const UiFrame* frame() const { return frame_.get(); }

  // Pointer ids are the backend's (a finger's id, -1 for the mouse); points in pixels from
  // the window's bottom-left corner.
  void pointer_down(long id, Vec2 px);
  void pointer_move(long id, Vec2 px);
  void pointer_up(long id, Vec2 px);
  void wheel(World& world, float notches, Vec2 px);
  void key(World& world, Key k, bool down);
  void pad_button(World& world, PadButton b, bool down);
  // The pad's left stick, each axis -1..1.
  void pad_stick(Vec2 v) { stick_ = v; }
  // Once a frame before the engine steps: direction keys and the stick steer.
  void update(World& world);
  // Lets go of every pointer and key (focus lost).
  void release_all(World& world);

 private:
  struct Pointer {
    HitKind kind = HitKind::Blocker;
    Handle object;
    Vec2 down{0, 0}, last{0, 0};
    float scale = 1;
    Vec2 origin{0, 0};
    bool scrolling = false;
    Handle list;
  };
  template <typename Fn>
  void each_bound(World& world, Fn&& fn);
  bool reachable(Handle control) const;
  void step_slider(World& world, float notches);

  std::shared_ptr<const UiFrame> frame_;
  std::map<long, Pointer> pointers_;
  std::set<Key> keys_;
  // The hold buttons each key and pad button pressed: they are let go on its release even
  // when a dialog came over them meanwhile.
  std::map<Key, std::vector<Handle>> key_held_;
  std::map<PadButton, std::vector<Handle>> pad_held_;
  Vec2 stick_{0, 0};
  Vec2 written_{0, 0};
};

}  // namespace manja::engine
