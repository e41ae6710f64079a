#pragma once
// Input state read by scripts: named axes (the joystick), the back key and the pointer.
// Backends and the console write it; the frame loop latches key presses at frame start.
#include <map>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace manja::engine {

class Input {
 public:
  float get_axis(std::string_view name) const;
  void set_axis(std::string_view name, float value);
  // True during the frame after press_back() was called.
  bool back_key_down() const { return back_down_; }
  void press_back() { back_queued_ = true; }
  // The interface took this frame's press (it closed a dialog): scripts do not see it.
  void consume_back() { back_down_ = false; }

  Vec2 pointer_position() const { return pointer_; }
  void set_pointer_position(Vec2 p) { pointer_ = p; }

  void begin_frame() {
    back_down_ = back_queued_;
    back_queued_ = false;
  }

 private:
  std::map<std::string, float, std::less<>> axes_;
  bool back_down_ = false;
  bool back_queued_ = false;
  Vec2 pointer_{0, 0};
};

Input& input();

}  // namespace manja::engine
