#pragma once
// Geometry of the 3D pass built into a batch: shaded boxes, the kite diamond with its tail,
// camera-facing ribbons and billboards, and the articulated figures of flyers and
// spectators.
#include <string_view>

#include "backends/sdl/batch.h"
#include "engine/math.h"
#include "engine/scenery.h"

namespace manja::sdl {

// A box of half extents `half` around the origin, placed by `model`; faces are shaded as if
// lit from above and in front. `tex` covers each side face when given.
void add_box(Batch& b, const glm::mat4& model, engine::Vec3 half, engine::Color colour,
             GpuTexture side_tex = 0, engine::Vec2 side_repeat = {1, 1});

// The kite: a diamond 2 wide and 2.6 tall in the object's xy plane, textured by its design.
void add_kite(Batch& b, const glm::mat4& model, GpuTexture tex, engine::Color tint);
// Bows hanging from the kite's bottom corner, swaying with time.
void add_tail(Batch& b, const glm::mat4& model, engine::Color colour, double time,
              engine::Vec3 camera);

// A camera-facing quad of the given world size centred at p.
void add_billboard(Batch& b, engine::Vec3 p, engine::Vec2 size, engine::Vec3 cam_right,
                   engine::Vec3 cam_up, GpuTexture tex, engine::Color colour);

using engine::Pose;
// A person about 1.8 tall standing at the model's origin, facing its +z.
void add_figure(Batch& b, const glm::mat4& model, Pose pose, double t, engine::Color shirt,
                float phase);

}  // namespace manja::sdl
