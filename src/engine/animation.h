#pragma once
// An animation player with named clips (a flyer's "HipHop" dance). Headless it keeps
// state: which clip plays and since when, in game time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace manja::engine {

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = true;
};

class Animation final : public Behaviour {
  MANJA_COMPONENT(Animation)
 public:
  std::vector<AnimationClip> clips;

  void add_clip(AnimationClip c) { clips.push_back(std::move(c)); }
  const AnimationClip* find_clip(std::string_view name) const;
  // Starts a clip by name; false (and logged) when there is none.
  bool play(std::string_view name);
  void stop();
  bool is_playing() const;
  // Name of the clip last played; empty when none or stopped.
  const std::string& current_clip() const { return current_; }
  double elapsed() const;

 private:
  std::string current_;
  double started_ = 0;
};

}  // namespace manja::engine
