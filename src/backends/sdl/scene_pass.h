#pragma once
// The 3D part of a frame: the sky of the weather, the rooftops and the city of the day or
// night set, the flyers and spectators, the kites with their faces, eyes and tails, the
// strings, particles and sprites, all seen through the main camera.
#include "backends/sdl/gl_device.h"
#include "engine/world.h"

namespace manja::sdl {

class ScenePass {
 public:
  explicit ScenePass(GlDevice& device) : device_(device) {}
  // Draws what the main camera sees into a width x height frame; false without a camera.
  // With `shown` false (the interface covers it all) the camera is only fitted to the frame.
  bool draw(engine::World& world, int width, int height, bool shown = true);

 private:
  GlDevice& device_;
};

}  // namespace manja::sdl
