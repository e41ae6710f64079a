#pragma once
// A particle effect (coin bursts, purchase sparkles). Headless it keeps state only: it is
// playing from play() until its duration has passed in game time, or forever when looping.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace manja::engine {

class ParticleSystem final : public Behaviour {
  MANJA_COMPONENT(ParticleSystem)
 public:
  float duration = 1;  // seconds
  bool loop = false;
  Color start_color{1, 1, 1, 1};
  int max_particles = 50;
  TexturePtr texture;  // each particle's picture; none draws plain squares

  void play();
  void stop();
  bool is_playing() const;
  // Game seconds since play(), for drawing.
  double elapsed() const;

 private:
  bool playing_ = false;
  double started_ = 0;
};

}  // namespace manja::engine
