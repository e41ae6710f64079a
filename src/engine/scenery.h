#pragma once
// The 3D view's looks that the scenes attach to objects and the renderer draws generically:
// what shape a mesh has and how a figure stands, the sun or moon, a row of street lamps, the
// houses around the rooftops, and whether an environment set is the night one.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace manja::engine {

// The procedural shapes a MeshRenderer draws.
enum class Shape { Box, Kite, Rooftop, Figure, Cap };
// How a Figure stands or moves.
enum class Pose { Stand, Fly, Dance, Clap, HandsUp };

// A glow far along its direction from the world's origin, so it stays put in the sky.
class SkyBody final : public Behaviour {
  MANJA_COMPONENT(SkyBody)
 public:
  float size = 150;  // world units at its distance
  Color colour{1, 0.95f, 0.7f, 0.7f};
  TexturePtr glow;
};

// Lamp posts along x with a glowing light on each.
class StreetLamps final : public Behaviour {
  MANJA_COMPONENT(StreetLamps)
 public:
  int count = 13;
  float spacing = 9;
  Vec3 offset{0, 0, 30};  // from the object to the middle lamp
  Color light{1, 0.85f, 0.5f, 0.8f};
  TexturePtr glow;
};

// The city around the rooftops: houses on a ring and the streets below.
class Skyline final : public Behaviour {
  MANJA_COMPONENT(Skyline)
 public:
  TexturePtr day, night;  // house walls
  int houses = 44;
};

// An environment set; while a night one is shown the 3D view is lit as night.
class Environment final : public Behaviour {
  MANJA_COMPONENT(Environment)
 public:
  bool night = false;
};

}  // namespace manja::engine
