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

// The kite's outline: a diamond this far either side of its centre, flat in its own plane.
inline constexpr float kKiteHalfWidth = 1;
inline constexpr float kKiteHalfHeight = 1.3f;

// A box around what a shape draws, in its object's own units (the object's scale applies).
struct ShapeBox {
  Vec3 min, max;
};
constexpr ShapeBox shape_box(Shape shape) {
  switch (shape) {
    case Shape::Kite:
      return {{-kKiteHalfWidth, -kKiteHalfHeight, 0}, {kKiteHalfWidth, kKiteHalfHeight, 0}};
    case Shape::Rooftop:  // the house below the roof, and the parapet on it
      return {{-0.5f, -3.5f, -0.5f}, {0.5f, 0.6f, 0.5f}};
    case Shape::Figure:  // standing on its origin
      return {{-0.4f, 0, -0.3f}, {0.4f, 1.9f, 0.3f}};
    case Shape::Cap:
      return {{-0.16f, 0, -0.19f}, {0.16f, 0.1f, 0.23f}};
    case Shape::Box:
      break;
  }
  return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
}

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
