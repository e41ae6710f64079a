#pragma once
// Draws one of the renderer's procedural shapes with its materials. A Figure stands in
// `pose`, or moves as `clip_poses` says while its Animation plays one of those clips.
// `night_texture`, when set, replaces the material's picture while it is night.
#include <string>
#include <utility>
#include <vector>

#include "engine/renderable.h"
#include "engine/scenery.h"

namespace manja::engine {

class MeshRenderer final : public Renderable {
  MANJA_COMPONENT(MeshRenderer)
 public:
  Shape shape = Shape::Box;
  Pose pose = Pose::Stand;
  std::vector<std::pair<std::string, Pose>> clip_poses;
  TexturePtr night_texture;
};

}  // namespace manja::engine
